#include "grid/db/fields/FieldList.h"

#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/fields/DBBlobField.h"
#include "grid/db/fields/DBFieldKinds.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

void TtsFieldList::Clear()
{
    for (const auto& field : fields_)
        if (auto* col = dynamic_cast<TtsDBCol*>(field->Col()))
            col->UnbindField(false);
    fields_.clear();
}

void TtsFieldList::Build()
{
    Clear();
    const plat::TDataSet* dataSet = grid_.GetDataSet();
    if (dataSet == nullptr || !dataSet->Active())
        return;
    for (int i = 0; i < dataSet->FieldCount(); ++i)
        fields_.push_back(CreateField(*dataSet->Fields(i)));
}

std::unique_ptr<TtsDBField> TtsFieldList::CreateField(plat::TField& field) const
{
    using plat::TFieldType;
    switch (field.DataType()) {
    case TFieldType::ftString:
        return std::make_unique<TtsDBStringField>(grid_, nullptr, field);
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftSmallint:
    case TFieldType::ftWord:
    case TFieldType::ftAutoInc:
        return std::make_unique<TtsDBIntegerField>(grid_, nullptr, field);
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
        return std::make_unique<TtsDBFloatField>(grid_, nullptr, field);
    case TFieldType::ftBCD:
        return std::make_unique<TtsDBBCDField>(grid_, nullptr, field);
    case TFieldType::ftBoolean:
        return std::make_unique<TtsDBBooleanField>(grid_, nullptr, field);
    case TFieldType::ftDateTime:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
        return std::make_unique<TtsDBDateTimeField>(grid_, nullptr, field);
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
        return std::make_unique<TtsDBBinaryField>(grid_, nullptr, field);
    case TFieldType::ftMemo:
        return std::make_unique<TtsDBMemoField>(grid_, nullptr, field);
    case TFieldType::ftGraphic:
        return std::make_unique<TtsDBGraphicField>(grid_, nullptr, field);
    case TFieldType::ftBlob:
        return std::make_unique<TtsDBBlobField>(grid_, nullptr, field);
    case TFieldType::ftUnknown:
        break;
    }
    return std::make_unique<TtsDBField>(grid_, nullptr, field);
}

TtsDBField* TtsFieldList::FindByName(const std::string& name) const
{
    for (const auto& wrapper : fields_) {
        if (plat::AnsiCompareText(wrapper->GetFieldName(), name) == 0)
            return wrapper.get();
    }
    return nullptr;
}

int TtsFieldList::IndexOfField(const plat::TField* field) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (&fields_[i]->Field() == field)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace grid
