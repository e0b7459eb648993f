// The menus of the main window, in their documented order with their
// separators. Every menu and item carries its documented objectName; the
// items of the shortcut table (AtajosPrincipal) show their keys. The File
// menu also holds menuCopiarApuestas, after the ASCII listing.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "core/Idioma.h"

namespace zorvandia {

struct MenusPrincipal {
    QMenu* menuArchivo;
    QAction* menuNuevaBaseXML;
    QAction* menuAbrirBaseXML;
    QAction* menuGuardarBaseXML;
    QAction* menuGuardarASCII;
    QAction* menuCopiarApuestas;
    QAction* menuSalir;
    QMenu* menuDesarrollos;
    QAction* menuCalcularCombinacion;
    QAction* menuImprimirCombinacion;
    QAction* menuAnalisis;
    QAction* menuGarantiasYPremios;
    QMenu* menuUtilidades;
    QAction* menuEscrutador;
    QAction* menuGeneradorApuestas;
    QAction* menuSistemasPropios;
    QAction* menuAlgebra;
    QAction* menuVerResumenFiltros;
    QAction* menuInformeApuestasEliminadas;
    QAction* menuJuegoDoceEstrellas;
    // Utilities > Language: one checkable item a language (kIdiomas' order),
    // named in its own language, "menuIdiomas(0)".."menuIdiomas(4)".
    QMenu* menuIdioma;
    std::array<QAction*, kIdiomas.size()> menuIdiomas;
    QMenu* menuAyuda;
    QAction* menuManual;
    QAction* menuWeb;
    QAction* menuComprobarVersion;
    QAction* menuAcercade;
};

// Fills the bar with the four menus.
MenusPrincipal CrearMenusPrincipal(QMenuBar* barra);

}  // namespace zorvandia
