/*
 * Maps a filter to its editor window and runs that window modally. Each case builds the matching
 * frm class with just the arguments that class takes, and blocks in exec until the window closes.
 * The distances, groups, sums, endings and related-groups editors also receive the platform for
 * their messages. The groups, related-groups and positions editors receive the marked numbers.
 */
#include "filters/ventanas/EditoresFiltros.h"

#include "filters/ventanas/frmFiltroALTOSBAJOS.h"
#include "filters/ventanas/frmFiltroDECENAS.h"
#include "filters/ventanas/frmFiltroDISTANCIAS.h"
#include "filters/ventanas/frmFiltroGRUPOS.h"
#include "filters/ventanas/frmFiltroGRURELACIONADOS.h"
#include "filters/ventanas/frmFiltroPARESIMPARES.h"
#include "filters/ventanas/frmFiltroPOSICIONES.h"
#include "filters/ventanas/frmFiltroSEGUIDOS.h"
#include "filters/ventanas/frmFiltroSUMAS.h"
#include "filters/ventanas/frmFiltroTERMINACIONES.h"

namespace zorvandia {

namespace {
// Builds the editor, shows it modally and returns when it closes.
template <typename Ventana, typename... Argumentos>
void Abrir(Argumentos&&... argumentos) {
    // The window lives on the stack and is destroyed as soon as exec returns. Anything it keeps
    // must therefore be written into estado by then.
    Ventana ventana(std::forward<Argumentos>(argumentos)...);
    ventana.exec();
}
}  // namespace

void AbrirEditorFiltro(Filtro filtro, Estado& estado, const std::bitset<kMaxNumeros>& marcados,
                       Plataforma& plataforma, QWidget* padre) {
    switch (filtro) {
        case Filtro::BajosAltos:
            Abrir<frmFiltroALTOSBAJOS>(estado, padre);
            break;
        case Filtro::Decenas:
            Abrir<frmFiltroDECENAS>(estado, padre);
            break;
        case Filtro::Distancias:
            Abrir<frmFiltroDISTANCIAS>(estado, plataforma, padre);
            break;
        case Filtro::Grupos:
            Abrir<frmFiltroGRUPOS>(estado, plataforma, marcados, padre);
            break;
        case Filtro::ParesImpares:
            Abrir<frmFiltroPARESIMPARES>(estado, padre);
            break;
        case Filtro::Seguidos:
            Abrir<frmFiltroSEGUIDOS>(estado, padre);
            break;
        case Filtro::Sumas:
            Abrir<frmFiltroSUMAS>(estado, plataforma, padre);
            break;
        case Filtro::Terminaciones:
            Abrir<frmFiltroTERMINACIONES>(estado, plataforma, padre);
            break;
        case Filtro::GruposRelacionados:
            Abrir<frmFiltroGRURELACIONADOS>(estado, plataforma, marcados, padre);
            break;
        case Filtro::Posiciones:
            Abrir<frmFiltroPOSICIONES>(estado, marcados, padre);
            break;
        // Any other filter value opens nothing and returns at once.
        default:
            break;
    }
}

}  // namespace zorvandia
