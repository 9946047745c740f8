#pragma once
// Mask definitions: named edit masks that a shared component offers to grids and
// their edit boxes. The library declares only the interfaces; a concrete component
// supplies the masks.
#include <string>

#include "grid/support/definitions/DefinitionLinks.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/variant/Variant.h"

namespace grid {

// Mask errors raised by a grid: the grid's name, ": " and the text.
class EtsMaskError : public plat::Exception {
public:
    explicit EtsMaskError(const std::string& message) : plat::Exception(message) {}
};

// Option bits of a mask definition.
enum TtsMaskOption : unsigned {
    moCheckInput = 1,  // typed and pasted input is checked while editing
    moValidate = 2,    // the finished text is validated when the cell is left
};

// One named mask, as the edit box and the grid's validation ask it.
class TtsMaskDef : public plat::TObject {
public:
    virtual unsigned Options() const = 0;
    // Settings the edit box passes on to CheckInput; the first bit is its flag.
    virtual unsigned Flags() const = 0;
    // Input insert about to go in at the 1-based position of text; the mask may
    // change insert. mode is 0 while typing.
    virtual bool CheckInput(const std::string& text, std::string& insert, bool flag, int mode, int position) const = 0;
    // Tests text as part of a value (complete false) or as the whole value; a
    // valid text may get a completion to append.
    virtual bool CheckText(const std::string& text, bool complete, std::string& completion) const = 0;
};

class TtsMaskDefsComponent : public TtsDefinitionComponent {
public:
    using TtsDefinitionComponent::TtsDefinitionComponent;
    // The mask of that name (a string variant), or nullptr.
    virtual TtsMaskDef* FindMask(const plat::Variant& name) const = 0;
};

class TtsMaskLink : public TtsDefinitionLink {
public:
    TtsMaskDefsComponent* MaskDefs() const { return static_cast<TtsMaskDefsComponent*>(Component()); }
    void SetMaskDefs(TtsMaskDefsComponent* component) { Bind(component); }
    // nullptr for an empty name or without a component.
    TtsMaskDef* FindMask(const std::string& name) const;
};

}  // namespace grid
