#pragma once
// Where the main window's map shows a station now, in the map's pixels (rounded to
// the nearest): the station is found by its code in the stations' layer, so the
// point follows the map's zoom and pan. None when the layer holds no such station.
#include <QPoint>

#include <optional>
#include <string>

#include "app/shell/mainwindow/Principal.h"
#include "platform/map/TMap.h"

namespace testsupport {

inline std::optional<QPoint> PontoDaEstacao(app::TFPrincipal& principal, const std::string& codigo)
{
    const auto camada = principal.Map1->Layers().Item(principal.CamadaDeEstacoes());
    const plat::Recordset r = camada->SearchExpression("CODIGO = " + codigo);
    if (r.Eof())
        return std::nullopt;
    double x = 0, y = 0;
    principal.Map1->FromMapPoint(r.Shape().AsPoint(), x, y);
    return QPoint(static_cast<int>(x + 0.5), static_cast<int>(y + 0.5));
}

}  // namespace testsupport
