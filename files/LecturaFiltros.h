// The filter reader of a BASE file (LeerFiltrosXML): each Filtro element of the
// Filtros section, chosen by its `nombre`, sets its check box value
// (Estado::Activados, from `activado`) and the settings of its filter. It never
// clears a flag: the load has restored the defaults before. The element names
// below are shared with the writer (EscribirBaseXML).
#pragma once

#include <QDomNode>
#include <QList>

#include "core/Estado.h"
#include "core/Filtros.h"
#include "files/RegistroErroresXML.h"

namespace zorvandia {

// Reads every Filtro among `hijos` (the children of Filtros). Each known filter
// reports its last failure as one line under its section name.
void LeerFiltrosXML(const QList<QDomNode>& hijos, Estado& estado, RegistroErroresXML& registro);

// The elements of the distances filter: each holds one `valor`.
struct CampoDistancia {
    const char16_t* nombre;
    int16_t ConfiguracionFiltros::*campo;
};
inline constexpr CampoDistancia kCamposDistancias[] = {
    {u"Distancia12Minima", &ConfiguracionFiltros::Distancia12Minima},
    {u"Distancia12Maxima", &ConfiguracionFiltros::Distancia12Maxima},
    {u"Distancia23Minima", &ConfiguracionFiltros::Distancia23Minima},
    {u"Distancia23Maxima", &ConfiguracionFiltros::Distancia23Maxima},
    {u"Distancia34Minima", &ConfiguracionFiltros::Distancia34Minima},
    {u"Distancia34Maxima", &ConfiguracionFiltros::Distancia34Maxima},
    {u"Distancia45Minima", &ConfiguracionFiltros::Distancia45Minima},
    {u"Distancia45Maxima", &ConfiguracionFiltros::Distancia45Maxima},
    {u"Distancia15Minima", &ConfiguracionFiltros::Distancia15Minima},
    {u"Distancia15Maxima", &ConfiguracionFiltros::Distancia15Maxima},
    {u"DistanciasOrdenadas", &ConfiguracionFiltros::DistanciasOrdenadas}};

}  // namespace zorvandia
