#pragma once
// A grid column bound to one field of the grid's dataset through the field's
// wrapper. Width, visibility, maximum length, control type, AllowGrayed and
// alignment follow the field until the program or the user sets them; the
// AssignedValues flags say which of them were set.
#include <cstdint>
#include <string>

#include "grid/control/props/Columns.h"

namespace plat {
class TDataSource;
class TField;
}

namespace grid {

class TtsCustomDBGrid;
class TtsDBField;

// Bits of AssignedValues: a set bit means the property no longer follows the field.
enum TtsDBColAssigned : std::uint8_t {
    dbaAlignment = 1 << 0,
    dbaWidth = 1 << 1,
    dbaVisible = 1 << 2,
    dbaMaxLength = 1 << 3,
    dbaControlType = 1 << 4,
    dbaAllowGrayed = 1 << 5,
};

class TtsDBCol : public TtsCol {
public:
    TtsDBCol(TtsCustomDBGrid* grid, int displayCol);
    ~TtsDBCol() override;

    // Takes the place of a plain column the grid's column table made: its size and properties.
    void TakeOver(const TtsCol& plain);

    TtsCustomDBGrid* GetGrid() const { return dbGrid_; }
    TtsDBField* FieldWrapper() const { return fieldWrapper_; }
    // The bound dataset field, none while unbound.
    plat::TField* GetField() const;
    // Binds the column to field (none unbinds, clearing the name where the layout
    // allows); false when it was already bound to it.
    bool SetField(plat::TField* field);
    // Drops the wrapper; with clearName the field name too, unless the grid's
    // columns are customised (their names outlive the binding).
    void UnbindField(bool clearName);
    bool IsLookup() const;

    std::uint8_t AssignedValues() const { return assignedValues_; }
    bool IsAssigned(TtsDBColAssigned bit) const { return (assignedValues_ & bit) != 0; }
    void MarkAssigned(TtsDBColAssigned bit) { assignedValues_ |= bit; }
    // The stored "AssignedValues" property: one character whose code is the flag byte.
    std::string WriteAssignedValues() const { return std::string(1, static_cast<char>(assignedValues_)); }
    void ReadAssignedValues(const std::string& text);

    // The field's display width in the column's font, at least the heading's width.
    int CalcDefaultWidth();
    void ApplyFieldWidth();
    void ApplyFieldVisible();
    void ApplyFieldControlType();
    void ApplyFieldMaxLength();
    void ApplyFieldAllowGrayed();
    void ApplyFieldDefaults();
    void ResetAlignment();
    void ResetWidth();
    void ResetVisible();
    void ResetMaxLength();
    void ResetAllowGrayed();

    // The column's own alignment once set, else the bound field's.
    int GetAlignment() const override;
    TtsHorzAlignment GetHorzAlignment() const override;
    // Set through the column, a property stops following the field.
    void SetAlignment(int value) override;
    void SetHorzAlignment(TtsHorzAlignment value) override;
    void SetControlType(TtsControlType value) override;
    void SetAllowGrayed(bool value) override;
    void SetWidth(int width) override;
    // Read-only when the column or the bound field is.
    bool GetReadOnly() const override;
    // The widest text of the column's cells over every record of an open dataset.
    int MaxCellTextWidth() const override;
    // The data source of the column's drop-down grid; none without a combo.
    plat::TDataSource* GetComboDatasource() const;
    void SetComboDatasource(plat::TDataSource* source);
    // The column's check-box value strings do not apply to integer and boolean fields.
    bool UsesCheckBoxValues() const;

    // Adds the stored "AssignedValues" to the plain column's stream.
    void DeclareStreamProperties(plat::TFiler& filer) override;
    std::string GetHeading() const override;
    void SetVisible(bool value) override;
    void SetMaxLength(int value) override;
    void SetFieldName(const std::string& name) override;
    bool IsDefault() const override;
    void AssignProps(const TtsCol& source) override;
    void ResetProps(const TtsPropIdSet& props) override;

    // While the column applies its field's width, the grid does not take the
    // resize for the user's.
    bool ApplyingWidth() const { return applyingWidth_; }

private:
    // False when the bit was already clear.
    bool ClearAssigned(TtsDBColAssigned bit);
    void AlignmentChanged(TtsHorzAlignment before);
    void RepaintWithEditor();

    TtsCustomDBGrid* dbGrid_;
    TtsDBField* fieldWrapper_ = nullptr;
    std::uint8_t assignedValues_ = 0;
    bool applyingWidth_ = false;
    // The plain column's reset goes through the setters without setting the flags.
    bool resetting_ = false;
};

}  // namespace grid
