// The values of calculated fields. The handler runs with the fields on the record it
// computes: a visible record through the active buffer, the record being edited
// through the edit copy, or the outside record a control shows. The fields are put
// back where they stood afterwards, also when the handler fails, and a failed run
// keeps nothing, so the next read asks again. A record may read the calculated
// fields of another one from its handler (ValueAt); one that reads its own sees
// what the handler wrote so far.

#include "platform/data/dataset/CalculatedFields.h"

#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

const Variant& NullValue()
{
    static const Variant null = Variant::Null();
    return null;
}

bool SameValue(const Variant& a, const Variant& b)
{
    if (a.IsEmptyOrNull() || b.IsEmptyOrNull())
        return a.IsEmptyOrNull() == b.IsEmptyOrNull();
    return a.Type() == b.Type() && a == b;
}

// Records visited lately; a table of millions read through a cursor keeps no more.
constexpr std::size_t MaxKeptRecords = 4096;

}  // namespace

// ---------------------------------------------------------------------------
// The fields
// ---------------------------------------------------------------------------

bool TCalculatedFields::Declares(const std::string& fieldName) const
{
    for (const TCalculatedDefinition& definition : definitions_)
        if (SameText(definition.FieldName, fieldName))
            return true;
    return false;
}

void TCalculatedFields::MakeFields()
{
    Forget();
    for (std::size_t i = 0; i < definitions_.size(); ++i) {
        if (dataSet_.FindField(definitions_[i].FieldName) != nullptr) {
            dataSet_.fields_.clear();
            dataSet_.fieldColumn_.clear();
            throw EDatabaseError(dataSet_.Name() + ": o campo '" + definitions_[i].FieldName + "' já existe");
        }
        MakeField(i);
    }
}

TField* TCalculatedFields::MakeLastField()
{
    Forget();
    EndEdit();
    return MakeField(definitions_.size() - 1);
}

TField* TCalculatedFields::MakeField(std::size_t calcIndex)
{
    const TCalculatedDefinition& definition = definitions_[calcIndex];
    auto field = std::make_unique<TField>(&dataSet_, definition.FieldName, definition.DataType,
                                          static_cast<int>(dataSet_.fields_.size()));
    field->SetCalcIndex(static_cast<int>(calcIndex));
    field->SetSize(definition.Size);
    dataSet_.fields_.push_back(std::move(field));
    return dataSet_.fields_.back().get();
}

TField* TCalculatedFields::FieldOf(int calcIndex) const
{
    for (const auto& field : dataSet_.fields_)
        if (field->CalcIndex() == calcIndex)
            return field.get();
    return nullptr;
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

const Variant& TCalculatedFields::Value(const TField& field)
{
    const auto slot = static_cast<std::size_t>(field.CalcIndex());
    if (!running_.empty()) {
        const std::vector<Variant>& values = *running_.back().Values;
        return slot < values.size() ? values[slot] : NullValue();
    }
    if (dataSet_.outsideRecord_ != nullptr) {
        outside_ = Compute(TSource::Outside, -1, -1);
        return slot < outside_.size() ? outside_[slot] : NullValue();
    }
    const TDataSetState state = dataSet_.state_;
    if (dataSet_.activeBuffer_ < 0 && (state == TDataSetState::dsEdit || state == TDataSetState::dsInsert)) {
        if (!editKnown_) {
            edit_ = Compute(TSource::EditCopy, -1, -1);
            editKnown_ = true;
        }
        return slot < edit_.size() ? edit_[slot] : NullValue();
    }
    return ValueAt(dataSet_.activeBuffer_ >= 0 ? dataSet_.activeBuffer_ : dataSet_.current_, field);
}

const Variant& TCalculatedFields::ValueAt(int position, const TField& field)
{
    if (position < 0 || position >= dataSet_.ShownCount())
        return NullValue();
    const std::vector<Variant>& values = RecordValues(position);
    const auto slot = static_cast<std::size_t>(field.CalcIndex());
    return slot < values.size() ? values[slot] : NullValue();
}

const std::vector<Variant>& TCalculatedFields::RecordValues(int position)
{
    const std::int64_t id = dataSet_.ShownId(position);
    for (const TRunning& run : running_)
        if (run.Source == TSource::Position && run.Id == id)
            return *run.Values;
    if (const auto kept = kept_.find(id); kept != kept_.end())
        return kept->second;
    std::vector<Variant> values = Compute(TSource::Position, position, id);
    if (kept_.size() >= MaxKeptRecords)
        kept_.clear();
    return kept_.emplace(id, std::move(values)).first->second;
}

// ---------------------------------------------------------------------------
// Computing
// ---------------------------------------------------------------------------

std::vector<Variant> TCalculatedFields::Compute(TSource source, int position, std::int64_t id)
{
    std::vector<Variant> values(Count(), Variant::Null());
    if (!dataSet_.OnCalcFields || values.empty())
        return values;
    // Puts the fields back on the record they read, and ends the run.
    class TRestore {
    public:
        explicit TRestore(TCalculatedFields& owner)
            : owner_(owner), buffer_(owner.dataSet_.activeBuffer_), outside_(owner.dataSet_.outsideRecord_)
        {
        }
        ~TRestore()
        {
            owner_.running_.pop_back();
            owner_.dataSet_.activeBuffer_ = buffer_;
            owner_.dataSet_.outsideRecord_ = outside_;
        }
        TRestore(const TRestore&) = delete;
        TRestore& operator=(const TRestore&) = delete;

    private:
        TCalculatedFields& owner_;
        int buffer_;
        const std::vector<Variant>* outside_;
    };
    running_.push_back({source, id, &values});
    const TRestore restore(*this);
    if (source != TSource::Outside) {
        dataSet_.outsideRecord_ = nullptr;
        dataSet_.activeBuffer_ = source == TSource::Position ? position : -1;
    }
    dataSet_.OnCalcFields(&dataSet_);
    return values;
}

void TCalculatedFields::Write(const TField& field, const Variant& value)
{
    if (running_.empty())
        return;
    std::vector<Variant>& values = *running_.back().Values;
    const auto slot = static_cast<std::size_t>(field.CalcIndex());
    if (slot >= values.size())
        values.resize(slot + 1, Variant::Null());
    values[slot] = value;
}

// ---------------------------------------------------------------------------
// Changes of the records
// ---------------------------------------------------------------------------

void TCalculatedFields::Forget()
{
    kept_.clear();
    outside_.clear();
}

void TCalculatedFields::BeginEdit(bool inserting)
{
    edit_.assign(Count(), Variant::Null());
    editKnown_ = inserting;
}

std::vector<TField*> TCalculatedFields::DataChanged()
{
    std::vector<TField*> changed;
    if (Count() == 0)
        return changed;
    std::vector<Variant> values = Compute(TSource::EditCopy, -1, -1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!editKnown_ || i >= edit_.size() || !SameValue(edit_[i], values[i]))
            if (TField* field = FieldOf(static_cast<int>(i)))
                changed.push_back(field);
    }
    edit_ = std::move(values);
    editKnown_ = true;
    return changed;
}

}  // namespace plat
