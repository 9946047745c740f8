#pragma once
// The row proxy of a bound grid: one record's row properties as an object with
// published properties. At run time it holds nothing and every property is the
// grid's operation by the record's key. While a stored layout is read, before the
// grid has a dataset to compare keys with, it keeps what the stream writes in an
// element of its own and notes which properties were written; when the grid
// applies the stored items it writes exactly those to the record by key.
#include <memory>
#include <string>

#include "grid/control/props/DesignRow.h"
#include "grid/control/props/PropIds.h"
#include "grid/db/DBPropElements.h"

namespace grid {

class TtsCustomDBGrid;

class TtsDBRow : public TtsDesignRow {
public:
    TtsDBRow(TtsCustomDBGrid* grid, const plat::Variant& key);
    ~TtsDBRow() override;

    // Assign is the design row's: while the stored items are applied, a proxy
    // assigned from itself reads its own element and writes the noted properties.

    bool LoadedSelected() const { return loadedSelected_; }
    const TtsDBRowElement* OwnElement() const { return ownElement_.get(); }
    const TtsPropIdSet& AssignedProps() const { return assignedProps_; }

    plat::TColor GetColor() const override;
    void SetColor(plat::TColor value) override;
    TtsControlType GetControlType() const override;
    void SetControlType(TtsControlType value) override;
    TtsSpinOptions GetSpinOptions() const override;
    void SetSpinOptions(TtsSpinOptions value) override;
    double GetSpinIncrement() const override;
    void SetSpinIncrement(double value) override;
    bool GetParentFont() const override;
    void SetParentFont(bool value) override;
    int GetAlignment() const override;
    void SetAlignment(int value) override;
    bool GetAlignSet() const override;
    void SetAlignSet(bool value) override;
    TtsHorzAlignment GetHorzAlignment() const override;
    void SetHorzAlignment(TtsHorzAlignment value) override;
    TtsVertAlignment GetVertAlignment() const override;
    void SetVertAlignment(TtsVertAlignment value) override;
    bool GetIs3D() const override;
    void SetIs3D(bool value) override;
    TtsWordWrap GetWordWrap() const override;
    void SetWordWrap(TtsWordWrap value) override;
    TtsButtonType GetButtonType() const override;
    void SetButtonType(TtsButtonType value) override;
    TtsDropDownStyle GetDropDownStyle() const override;
    void SetDropDownStyle(TtsDropDownStyle value) override;
    bool GetReadOnly() const override;
    void SetReadOnly(bool value) override;
    std::string GetMaskName() const override;
    void SetMaskName(const std::string& value) override;
    TtsCombo* GetCombo() const override;
    void SetCombo(const TtsCombo* value) override;
    bool GetParentCombo() const override;
    void SetParentCombo(bool value) override;
    TtsDrawOption GetStretchPicture() const override;
    void SetStretchPicture(TtsDrawOption value) override;
    TtsDrawOption GetShrinkPicture() const override;
    void SetShrinkPicture(TtsDrawOption value) override;
    TtsDrawOption GetCenterPicture() const override;
    void SetCenterPicture(TtsDrawOption value) override;
    TtsDrawOption GetKeepAspectRatio() const override;
    void SetKeepAspectRatio(TtsDrawOption value) override;
    TtsDateTimeDefComponent* GetDateTimeDef() const override;
    void SetDateTimeDef(TtsDateTimeDefComponent* value) override;
    plat::TFont* GetFont() const override;
    void SetFont(const plat::TFont* value) override;
    int GetHeight() const override;
    void SetHeight(int value) override;
    int GetDisplayRow() const override;
    void SetDisplayRow(int value) override;
    bool GetVisible() const override;
    void SetVisible(bool value) override;
    bool GetRowChanged() const override;
    void SetRowChanged(bool value) override;
    bool GetRowSelected() const override;
    void SetRowSelected(bool value) override;
    bool GetSelected() const override;
    void SetSelected(bool value) override;
    int GetDisplayIndex() const override;
    void CreateCombo() override;
    // A bound grid's rows keep no order or height of their own to store.
    bool DisplayRowStored() const override;
    bool HeightStored() const override;

private:
    TtsCustomDBGrid& DBGrid() const;
    bool Loading() const;
    // Neither loading nor applying: every property is the grid's, by key.
    bool Live() const;
    // The own element, made with the proxy's key on first use.
    TtsDBRowElement& Own() const;
    // Where a write goes: while loading into the own element (noting the
    // property), while applying to the grid only for a noted property, else to
    // the grid. True when the caller is to write it to the grid by key.
    bool RoutesToGrid(TtsPropId id, int kind, const plat::Variant& value);

    bool loadedSelected_ = false;
    mutable std::unique_ptr<TtsDBRowElement> ownElement_;
    mutable TtsPropIdSet assignedProps_;
};

}  // namespace grid
