#pragma once
// The names by which streams and property copies know the members of the grid's
// enumerations and sets, in the order of their values.
#include <string>
#include <vector>

namespace grid {

const std::vector<std::string>& tsButtonTypeNames();
const std::vector<std::string>& tsColHeadingButtonNames();
const std::vector<std::string>& tsControlTypeNames();
const std::vector<std::string>& tsDrawOptionNames();
const std::vector<std::string>& tsDropDownStyleNames();
const std::vector<std::string>& tsHorzAlignmentNames();
const std::vector<std::string>& tsReadOnlyNames();
const std::vector<std::string>& tsSortPictureNames();
const std::vector<std::string>& tsSpinOptionNames();
const std::vector<std::string>& tsVertAlignmentNames();
const std::vector<std::string>& tsWordWrapNames();

}  // namespace grid
