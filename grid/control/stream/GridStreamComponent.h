#pragma once
// A saved grid layout is one component of this class in a component stream: it
// carries which kinds of properties it holds (the grid's own, its columns, rows
// and cells), which properties of those, and the cell data when asked. Reading
// it back puts the chosen kinds to their defaults first, then applies what the
// layout holds.
#include <memory>

#include "grid/control/common/GridTypes.h"
#include "grid/control/props/PropIds.h"
#include "platform/rtl/objects/Component.h"
#include "platform/rtl/files/Streams.h"

namespace grid {

class TtsBaseGrid;

class TtsGridStreamComponent : public plat::TComponent {
public:
    // Owned by the grid it streams.
    explicit TtsGridStreamComponent(TtsBaseGrid* grid);
    ~TtsGridStreamComponent() override;

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }
    void DeclareStreamProperties(plat::TFiler& filer) override;

    TtsPropKinds SavePropKinds() const { return kinds_; }
    void SetSavePropKinds(TtsPropKinds kinds) { kinds_ = kinds; }
    bool SaveData() const { return saveData_; }
    void SetSaveData(bool on) { saveData_ = on; }
    // The properties of the chosen kinds; the three alignment ids travel together.
    const TtsPropIdSet& Props() const { return props_; }
    void SetProps(const TtsPropIdSet& props);
    bool AllProperties() const { return allProperties_; }
    void SetAllProperties(bool on);
    bool LoadByDataCol() const { return byDataCol_; }
    void SetLoadByDataCol(bool on) { byDataCol_ = on; }
    // The grid written: a clone of the grid's while a part of its properties is saved.
    TtsBaseGrid& Grid() const { return *streamed_; }

protected:
    // Readies the clone a part of the properties is written from, before it
    // copies the grid: a grid whose rows and cells are kept by something else
    // than their numbers makes its clone keep them the same way.
    virtual void PrepareClone(TtsBaseGrid& /*clone*/) {}

private:
    void ReadProperties(plat::TReader& reader);
    void WriteGrid(plat::TStream& stream);
    void ReadGrid(plat::TStream& stream);
    // Writing a part of the properties: the rest goes back to its defaults on a clone.
    void UseClone();
    void ResetBeforeRead();

    TtsBaseGrid* grid_;
    TtsBaseGrid* streamed_;
    std::unique_ptr<TtsBaseGrid> clone_;
    TtsPropKinds kinds_;
    bool saveData_ = false;
    TtsPropIdSet props_;
    bool allProperties_ = false;
    bool byDataCol_ = true;
};

}  // namespace grid
