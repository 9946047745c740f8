#pragma once
// The edges of its parent a control of the results window keeps to as the window is
// resized, as the class library streams its anchors (akLeft, akTop, akRight,
// akBottom): one kept to both sides of an axis stretches, one kept to the far side
// only moves.
#include "platform/ui/core/Controls.h"

namespace app {

enum Lado : unsigned { Esquerda = 1, Topo = 2, Direita = 4, Base = 8 };

// What fills a page stretches with it, what stands beside or below moves with the
// edge it stands by.
constexpr unsigned Esticado = Esquerda | Topo | Direita | Base;
constexpr unsigned EmLargura = Esquerda | Topo | Direita;
constexpr unsigned ADireita = Topo | Direita;
constexpr unsigned AltoADireita = Topo | Direita | Base;
constexpr unsigned EmbaixoADireita = Direita | Base;
constexpr unsigned EmbaixoAEsquerda = Esquerda | Base;

inline void Ancora(plat::TControl& c, unsigned lados) { c.KeptSettings().Anchors = lados; }

}  // namespace app
