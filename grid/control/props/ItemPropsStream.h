#pragma once
// What a column and a row write into a component stream alike: the descriptors
// of their shared published properties and the alignment identifiers older
// streams carry.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/rtl/objects/PropInfo.h"

namespace plat {
class TFiler;
}

namespace grid {

class TtsItemProps;

// The descriptor of a published property columns and rows share, by its name
// (Color, Font, ParentFont, the alignments, WordWrap, ReadOnly, Is3D, ButtonType,
// DropDownStyle, ParentCombo, ControlType, the picture options, the spin
// settings, DateTimeDef, MaskName).
plat::TPropInfo tsItemPropInfo(const std::string& name);

// "Alignment" (an identifier) and "Align" (a Boolean) of older streams: read, never written.
void tsDeclareLegacyAlignment(plat::TFiler& filer, const std::string& prefix, const std::function<void(int)>& setAlignment,
                              const std::function<void(bool)>& setAlignSet);

// A size property a stream leaves out only when it is the stream's default and
// the grid's default alike, so that a size equal to one of them is not lost
// when the grid reading it has another default.
bool tsSizeStored(int size, int streamDefault, int gridDefault);

// A width or height as a stream gives it, checked before anything applies it:
// outside 0 to the grid's largest size (TtsBaseGrid::MaxStreamSize) it raises
// EReadError naming the property.
int tsStreamSize(const std::string& property, std::int64_t size);

}  // namespace grid
