/*
 * Holds the main window's fixed table of menu shortcuts.
 */
#include "ui/AtajosForm1.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

const std::vector<AtajoMenu>& AtajosPrincipal() {
    // The table is built once on the first call, and the returned reference stays valid for the
    // whole run.
    static const std::vector<AtajoMenu> tabla{
        {u"menuManual"_s, QKeySequence(Qt::Key_F1)},
        {u"menuCalcularCombinacion"_s, QKeySequence(Qt::Key_F5)},
        {u"menuAbrirBaseXML"_s, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {u"menuGuardarBaseXML"_s, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {u"menuImprimirCombinacion"_s, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {u"menuSalir"_s, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    return tabla;
}

}  // namespace zorvandia
