/*
 * Builds the main window's menu bar. Two local helpers create and append a named menu or item, and
 * CrearMenusPrincipal calls them in display order, filling a MenusPrincipal with every pointer. No
 * text is set here except the language names. Shortcuts are attached last by looking up actions
 * under the bar by objectName, so the names in AtajosPrincipal must match the ones given here.
 */
#include "ui/ventanas/MenusForm1.h"

#include <QActionGroup>

#include "core/Juego.h"
#include "core/NombreIndexado.h"
#include "ui/AtajosForm1.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// The menu's own action is named with an "Accion" suffix, so both the menu and its entry on the
// bar can be found by name.
QMenu* Menu(QMenuBar* barra, const QString& nombre) {
    auto* m = new QMenu(barra);
    m->setObjectName(nombre);
    m->menuAction()->setObjectName(nombre + u"Accion"_s);
    barra->addMenu(m);
    return m;
}

QAction* Elemento(QMenu* menu, const QString& nombre) {
    auto* a = new QAction(menu);
    a->setObjectName(nombre);
    menu->addAction(a);
    return a;
}

}  // namespace

MenusPrincipal CrearMenusPrincipal(QMenuBar* barra) {
    // The struct is value-initialised, so any member this function does not set stays null.
    MenusPrincipal m{};
    m.menuArchivo = Menu(barra, u"menuArchivo"_s);
    m.menuNuevaBaseXML = Elemento(m.menuArchivo, u"menuNuevaBaseXML"_s);
    m.menuAbrirBaseXML = Elemento(m.menuArchivo, u"menuAbrirBaseXML"_s);
    m.menuGuardarBaseXML = Elemento(m.menuArchivo, u"menuGuardarBaseXML"_s);
    m.menuArchivo->addSeparator();
    m.menuGuardarASCII = Elemento(m.menuArchivo, u"menuGuardarASCII"_s);
    m.menuCopiarApuestas = Elemento(m.menuArchivo, u"menuCopiarApuestas"_s);
    m.menuArchivo->addSeparator();
    m.menuSalir = Elemento(m.menuArchivo, u"menuSalir"_s);

    m.menuDesarrollos = Menu(barra, u"menuDesarrollos"_s);
    m.menuCalcularCombinacion = Elemento(m.menuDesarrollos, u"menuCalcularCombinacion"_s);
    m.menuImprimirCombinacion = Elemento(m.menuDesarrollos, u"menuImprimirCombinacion"_s);
    m.menuDesarrollos->addSeparator();
    m.menuAnalisis = Elemento(m.menuDesarrollos, u"menuAnalisis"_s);
    m.menuGarantiasYPremios = Elemento(m.menuDesarrollos, u"menuGarantiasYPremios"_s);

    m.menuUtilidades = Menu(barra, u"menuUtilidades"_s);
    m.menuEscrutador = Elemento(m.menuUtilidades, u"menuEscrutador"_s);
    m.menuGeneradorApuestas = Elemento(m.menuUtilidades, u"menuGeneradorApuestas"_s);
    m.menuSistemasPropios = Elemento(m.menuUtilidades, u"menuSistemasPropios"_s);
    m.menuAlgebra = Elemento(m.menuUtilidades, u"menuAlgebra"_s);
    m.menuUtilidades->addSeparator();
    m.menuVerResumenFiltros = Elemento(m.menuUtilidades, u"menuVerResumenFiltros"_s);
    m.menuInformeApuestasEliminadas =
        Elemento(m.menuUtilidades, u"menuInformeApuestasEliminadas"_s);
    m.menuUtilidades->addSeparator();
    // The game setting: ticked while the 12-star game is played.
    m.menuJuegoDoceEstrellas = Elemento(m.menuUtilidades, u"menuJuegoDoceEstrellas"_s);
    m.menuJuegoDoceEstrellas->setCheckable(true);
    // The item starts ticked only when NumEstrellas() equals kMaxEstrellas.
    m.menuJuegoDoceEstrellas->setChecked(NumEstrellas() == kMaxEstrellas);
    m.menuUtilidades->addSeparator();
    // The languages: each named in its own language, whatever the one shown.
    m.menuIdioma = new QMenu(m.menuUtilidades);
    m.menuIdioma->setObjectName(u"menuIdioma"_s);
    m.menuIdioma->menuAction()->setObjectName(u"menuIdiomaAccion"_s);
    m.menuUtilidades->addMenu(m.menuIdioma);
    // A QActionGroup is exclusive by default, so checking one language unchecks the others.
    auto* grupo = new QActionGroup(m.menuIdioma);
    for (std::size_t i = 0; i < kIdiomas.size(); ++i) {
        // The index i in the object name follows the order of kIdiomas.
        QAction* a = Elemento(m.menuIdioma, NombreIndexado(u"menuIdiomas"_s, int(i)));
        a->setText(NombrePropioIdioma(kIdiomas[i]));
        a->setCheckable(true);
        a->setActionGroup(grupo);
        m.menuIdiomas[i] = a;
    }

    m.menuAyuda = Menu(barra, u"menuAyuda"_s);
    m.menuManual = Elemento(m.menuAyuda, u"menuManual"_s);
    m.menuWeb = Elemento(m.menuAyuda, u"menuWeb"_s);
    m.menuAyuda->addSeparator();
    m.menuComprobarVersion = Elemento(m.menuAyuda, u"menuComprobarVersion"_s);
    m.menuAyuda->addSeparator();
    m.menuAcercade = Elemento(m.menuAyuda, u"menuAcercade"_s);

    // findChild searches all descendants of the bar, which reaches items in submenus such as
    // menuIdioma. A table entry with no matching action is skipped.
    for (const AtajoMenu& a : AtajosPrincipal())
        if (auto* accion = barra->findChild<QAction*>(a.accion)) accion->setShortcut(a.tecla);
    return m;
}

}  // namespace zorvandia
