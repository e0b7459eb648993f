// One bar of a chart as the logic decides it: the label under the bar, the
// height (in the unit the chart shows) and the text of its tooltip. The
// analysis and the back-test build their charts as lists of these; the
// chart widget only draws them.
#pragma once

#include <QString>
#include <vector>

namespace zorvandia {

struct BarraGrafico {
    QString etiqueta;
    double valor = 0;
    QString texto;
    bool operator==(const BarraGrafico&) const = default;
};

using BarrasGrafico = std::vector<BarraGrafico>;

}  // namespace zorvandia
