// Opening the filter editors from the main window. Each editor is a modal
// dialog that edits estado.Filtros in place and switches estado.Activados[i]
// on as its controls say; the main window refreshes its check boxes from
// estado.Activados when the editor closes.
#pragma once

#include <bitset>

#include "core/Estado.h"
#include "core/Filtros.h"
#include "core/Plataforma.h"

class QWidget;

namespace zorvandia {

// Opens the editor of `filtro` over
// `padre` and returns when it closes. `marcados`: the numbers marked on the
// main window (bit i = number i+1); only these are enabled in the editors'
// number grids. `plataforma` shows the editors' validation messages.
void AbrirEditorFiltro(Filtro filtro, Estado& estado, const std::bitset<kMaxNumeros>& marcados,
                       Plataforma& plataforma, QWidget* padre);

}  // namespace zorvandia
