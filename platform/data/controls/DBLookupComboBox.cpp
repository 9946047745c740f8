#include "platform/data/controls/DBLookupComboBox.h"

// The list is read from the dataset's snapshot position by position (ValueAt), so
// showing it never moves the dataset; only a choice does, through Locate. The
// QComboBox is rebuilt whenever the list's records change.

#include <QComboBox>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVariant>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/variant/VarCompare.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

// The list link ------------------------------------------------------------------

class TDBLookupComboBox::TListLink : public TDataLink {
public:
    explicit TListLink(TDBLookupComboBox& box) : box_(box) {}

protected:
    void ActiveChanged() override { box_.ListChanged(); }
    void DataSetChanged() override { box_.ListChanged(); }
    void DataSetScrolled(int) override {}
    void LayoutChanged() override { box_.ListChanged(); }

private:
    TDBLookupComboBox& box_;
};

// Properties ---------------------------------------------------------------------

TDBLookupComboBox::TDBLookupComboBox(TComponent* owner) : TWinControl(owner), link_(std::make_unique<TListLink>(*this))
{
    SetBounds(0, 0, 145, 21);
    SetColor(clWindow);
}

TDBLookupComboBox::~TDBLookupComboBox() { link_->SetDataSource(nullptr); }

TDataSource* TDBLookupComboBox::ListSource() const { return link_->DataSource(); }

void TDBLookupComboBox::SetListSource(TDataSource* source)
{
    link_->SetDataSource(source);
    ListChanged();
}

void TDBLookupComboBox::SetKeyField(const std::string& name)
{
    keyField_ = name;
    ListChanged();
}

void TDBLookupComboBox::SetListField(const std::string& names)
{
    listField_ = names;
    ListChanged();
}

void TDBLookupComboBox::SetDropDownRows(int rows)
{
    dropDownRows_ = rows;
    SyncWidget();
}

std::vector<std::string> TDBLookupComboBox::ListFieldNames() const
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= listField_.size()) {
        const std::size_t end = std::min(listField_.find(';', start), listField_.size());
        if (const std::string name = Trim(listField_.substr(start, end - start)); !name.empty())
            names.push_back(name);
        start = end + 1;
    }
    if (names.empty() && !keyField_.empty())
        names.push_back(keyField_);
    return names;
}

// The key ------------------------------------------------------------------------

int TDBLookupComboBox::KeyPosition() const
{
    TDataSet* list = link_->DataSet();
    if (list == nullptr || !list->Active() || keyValue_.IsEmptyOrNull())
        return -1;
    const TField* key = list->FindField(keyField_);
    if (key == nullptr)
        return -1;
    for (int position = 0; position < list->RecordCount(); ++position) {
        const Variant& value = list->ValueAt(position, key->Index());
        try {
            if (!value.IsNull() && VarCompareValue(value, keyValue_) == TVariantRelationship::vrEqual)
                return position;
        } catch (const EVariantError&) {
            // A key of another kind (a text that is no number) names no record.
        }
    }
    return -1;
}

void TDBLookupComboBox::SetKeyValue(const Variant& value)
{
    keyValue_ = value;
    const int position = KeyPosition();
    if (position >= 0 && position != link_->DataSet()->CurrentPosition())
        link_->DataSet()->SetRecNo(position + 1);
    SyncWidget();
}

std::string TDBLookupComboBox::Text() const
{
    const int position = KeyPosition();
    if (position < 0)
        return {};
    TDataSet* list = link_->DataSet();
    const TField* field = list->FindField(ListFieldNames().front());
    return field == nullptr ? std::string() : field->DisplayTextOf(list->ValueAt(position, field->Index()));
}

std::vector<std::string> TDBLookupComboBox::ListItems() const
{
    std::vector<std::string> items;
    TDataSet* list = link_->DataSet();
    if (list == nullptr || !list->Active())
        return items;
    std::vector<const TField*> fields;
    for (const std::string& name : ListFieldNames())
        if (const TField* field = list->FindField(name))
            fields.push_back(field);
    for (int position = 0; position < list->RecordCount(); ++position) {
        std::string line;
        for (const TField* field : fields)
            line += (line.empty() ? "" : "  ") + field->DisplayTextOf(list->ValueAt(position, field->Index()));
        items.push_back(std::move(line));
    }
    return items;
}

void TDBLookupComboBox::UserSelect(int position)
{
    TDataSet* list = link_->DataSet();
    if (list == nullptr || !list->Active() || position < 0 || position >= list->RecordCount())
        return;
    const TField* key = list->FieldByName(keyField_);
    SetKeyValue(list->ValueAt(position, key->Index()));
    Click();
}

void TDBLookupComboBox::ListChanged() { SyncWidget(); }

// Widget -------------------------------------------------------------------------

namespace {

constexpr const char* kTextoProperty = "plat.lookupText";

// The style's own look, but a list that drops below the box with DropDownRows rows
// and a scroll bar: a style that opens the list as a menu around the box takes no
// count of rows, and a list of every month of a long period ran past the screen.
class ListBelowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// Closed, the box shows its Text (the first list field); open, the list shows every
// list field of each record, DropDownRows of them at a time.
class LookupCombo : public QComboBox {
public:
    explicit LookupCombo(QWidget* parent) : QComboBox(parent)
    {
        auto* style = new ListBelowStyle();
        style->setParent(this);
        setStyle(style);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText = property(kTextoProperty).toString();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

}  // namespace

QWidget* TDBLookupComboBox::CreateWidget(QWidget* parentWidget)
{
    auto* combo = new LookupCombo(parentWidget);
    QObject::connect(combo, &QComboBox::activated, combo, [combo](int index) {
        auto* self = dynamic_cast<TDBLookupComboBox*>(ControlOfWidget(combo));
        if (self != nullptr && !self->syncing_)
            GuardedCall([self, index] { self->UserSelect(index); });
    });
    return combo;
}

void TDBLookupComboBox::InitWidget(QWidget* widget)
{
    TWinControl::InitWidget(widget);
    SyncWidget();
}

void TDBLookupComboBox::SyncWidget()
{
    auto* combo = qobject_cast<QComboBox*>(WidgetIfAny());
    if (combo == nullptr)
        return;
    const QSignalBlocker block(combo);
    syncing_ = true;
    combo->clear();
    for (const std::string& item : ListItems())
        combo->addItem(ToQ(item));
    combo->setMaxVisibleItems(dropDownRows_);
    combo->setCurrentIndex(KeyPosition());
    combo->setProperty(kTextoProperty, ToQ(Text()));
    combo->update();
    syncing_ = false;
}

}  // namespace plat
