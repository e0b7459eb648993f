/*
 * A single stylesheet serves the whole main window, set in Form1::Montar. Cards, titles and
 * summaries match by the dynamic properties tarjeta, titulo and resumen; the background, the wait
 * panel and the reduced counts match by object name.
 */
#include "ui/ventanas/EstiloForm1.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

QString HojaEstiloPrincipal() {
    return uR"(
#fondoPrincipal { background: #eef2f7; }
QFrame[tarjeta="true"] {
    background: #ffffff;
    border: 1px solid #d3dae6;
    border-radius: 8px;
}
QLabel[titulo="true"] {
    color: #1f3b73;
    font-weight: bold;
    font-size: 11pt;
    padding-bottom: 2px;
}
QLabel[resumen="true"] { color: #1f3b73; font-weight: bold; }
#picVentanaEspera {
    background: #ffffff;
    border: 2px solid #1f3b73;
    border-radius: 10px;
}
#txtApuestasReducidas, #txtTOTALReducidasAUX { font-weight: bold; }
)"_s;
}

}  // namespace zorvandia
