#pragma once
// Text helpers of the grid library: XML escaping, accelerator characters, the
// first field of a separated text and the image-list reference kept in cell data.
#include <string>

namespace grid {

// "&", "'" and the double quote as entities; everything else as it is.
std::string tsXmlEscape(const std::string& text);

// The text without its accelerator marks ("&&" keeps one "&", a final "&" goes).
// position: the 1-based byte position in the result of the character that followed
// the first single "&", 0 when there is none.
std::string tsStripAccelerator(const std::string& text, int& position);

// Cuts off and returns the text before the first separator; text keeps what
// follows it. Without a separator all of it is returned and text becomes empty.
std::string tsSplitFirst(std::string& text, const std::string& separator);

// name, SOH, first, SOH, second.
std::string tsEncodeNamePair(const std::string& name, int first, int second);
// The inverse; both integers -1 when the text holds only a name. EConvertError
// for a malformed number.
void tsDecodeNamePair(const std::string& text, std::string& name, int& first, int& second);

}  // namespace grid
