/*
 * Opens the editor of one filter by its index. Each editor is built on the stack with the
 * arguments it needs: the state always, the platform for some, and the marked numbers for the
 * grids that show them. It then runs modally until it closes.
 */
#include "filters/EditoresFiltros.h"

#include "filters/frmFiltroALTOSBAJOS.h"
#include "filters/frmFiltroDECENAS.h"
#include "filters/frmFiltroDISTANCIAS.h"
#include "filters/frmFiltroGRUPOS.h"
#include "filters/frmFiltroGRURELACIONADOS.h"
#include "filters/frmFiltroPARESIMPARES.h"
#include "filters/frmFiltroPOSICIONES.h"
#include "filters/frmFiltroSEGUIDOS.h"
#include "filters/frmFiltroSUMAS.h"
#include "filters/frmFiltroTERMINACIONES.h"

namespace zorvandia {

namespace {
// Builds the editor, shows it modally and returns when it closes.
template <typename Ventana, typename... Argumentos>
void Abrir(Argumentos&&... argumentos) {
    // The dialog lives only for this call. exec blocks until the dialog closes, and the dialog is
    // destroyed on return, so edits survive only through Estado.
    Ventana ventana(std::forward<Argumentos>(argumentos)...);
    ventana.exec();
}
}  // namespace

void AbrirEditorFiltro(int indice, Estado& estado, const std::bitset<kMaxNumeros>& marcados,
                       Plataforma& plataforma, QWidget* padre) {
    // The cases follow the filter order 0..9. Distances, groups, sums, endings and related groups
    // get the platform. Groups, related groups and positions get the marked numbers. Any other
    // index opens nothing.
    switch (indice) {
        case 0:
            Abrir<frmFiltroALTOSBAJOS>(estado, padre);
            break;
        case 1:
            Abrir<frmFiltroDECENAS>(estado, padre);
            break;
        case 2:
            Abrir<frmFiltroDISTANCIAS>(estado, plataforma, padre);
            break;
        case 3:
            Abrir<frmFiltroGRUPOS>(estado, plataforma, marcados, padre);
            break;
        case 4:
            Abrir<frmFiltroPARESIMPARES>(estado, padre);
            break;
        case 5:
            Abrir<frmFiltroSEGUIDOS>(estado, padre);
            break;
        case 6:
            Abrir<frmFiltroSUMAS>(estado, plataforma, padre);
            break;
        case 7:
            Abrir<frmFiltroTERMINACIONES>(estado, plataforma, padre);
            break;
        case 8:
            Abrir<frmFiltroGRURELACIONADOS>(estado, plataforma, marcados, padre);
            break;
        case 9:
            Abrir<frmFiltroPOSICIONES>(estado, marcados, padre);
            break;
        default:
            break;
    }
}

}  // namespace zorvandia
