/*
 * Each help action takes the language and the platform from the shared environment. The three
 * windows are modal, built on the stack with the main window as parent, and destroyed when exec
 * returns.
 */
#include "ui/ventanas/ControladorAyuda.h"

#include "ui/Enlaces.h"
#include "ui/ventanas/frmAcercaDe.h"
#include "ui/ventanas/frmAutor.h"
#include "ui/ventanas/frmComprobarVersion.h"

namespace zorvandia {

void ControladorAyuda::AbrirManual() {
    AbrirAyuda(entorno_.plataforma, entorno_.estado.Idioma);
}

void ControladorAyuda::AbrirWeb() {
    // Qualified so the call reaches the free function of that name, not this member.
    zorvandia::AbrirWeb(entorno_.plataforma);
}

void ControladorAyuda::ComprobarVersion() {
    frmComprobarVersion ventana(entorno_.estado.Idioma, vista_.Ventana());
    ventana.exec();
}

void ControladorAyuda::AcercaDe() {
    frmAcercaDe ventana(entorno_.estado.Idioma, entorno_.plataforma, vista_.Ventana());
    ventana.exec();
}

void ControladorAyuda::Autor() {
    frmAutor ventana(entorno_.estado.Idioma, vista_.Ventana());
    ventana.exec();
}

}  // namespace zorvandia
