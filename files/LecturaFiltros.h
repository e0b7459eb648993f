// The filter reader of a BASE file (LeerFiltrosXML): each Filtro element of the
// Filtros section, chosen by its `nombre`, sets its check box value
// (Estado::Activados, from `activado`) and the settings of its filter. It never
// clears a flag: the load has restored the defaults before. The fields of each
// filter come from its table (CamposFiltros.h), shared with the writer.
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

}  // namespace zorvandia
