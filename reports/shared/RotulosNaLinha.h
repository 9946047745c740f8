#pragma once
// A label of a report line stops where the next control of its line begins. The
// reports place their labels at fixed positions, sized by their texts; a long
// station name or municipality would print over the label after it. Bounding each
// left-aligned label by its neighbour keeps every position and every text that
// fits as it was, and a text that would reach the neighbour is cut with an
// ellipsis (the engine's rule for a text wider than its box).
namespace plat {
class TQuickRep;
}

namespace reports {

// The printable width of a portrait A4 page with the reports' margins.
inline constexpr int kLarguraUtil = 718;

// Every auto-sized, left-aligned label of every band of relatorio that has another
// left-aligned label after it on its line (to its right, their heights meeting)
// gets a fixed box from its left to 4 pixels before that label.
void LimitarRotulosAoVizinho(plat::TQuickRep& relatorio);

}  // namespace reports
