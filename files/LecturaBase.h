// Reading a BASE file into the main window's view and the program state: the
// resets that precede it, the walk of the document at depth three and the
// sections COMBINACION, COMBINACIONGANADORA, BASEASCII, REDUCCION and FILTROS,
// each reporting its last failure as one line of the error list. Nothing is
// ever aborted half way; a file that cannot be read or parsed gives the single
// line "FICHERO : ERROR AL ABRIR EL FICHERO".
#pragma once

#include <QString>
#include <functional>

#include "core/Estado.h"
#include "core/Plataforma.h"
#include "files/DocumentoXML.h"
#include "files/VistaBase.h"

namespace zorvandia {

struct LecturaBase {
    QString ErroresXML;      // the error list, one line per section with a failure
    bool baseASCII = false;  // the file was saved from an imported system
    QString rutaBaseASCII;   // its BaseASCII path (for the warning)
};

// Empties the error list, restores the filter defaults and zeroes
// EliminadasPorFiltro (the check boxes keep their values), then reads the
// file's sections. With the origin from file (vista.desdeFichero) the marks and
// the ASCII path are left alone and the star mode becomes "Secuential".
LecturaBase CargarBase(const QString& ruta, VistaBase& vista, Estado& estado);

// Tells the user how a load went: Msj::ErroresAlAbrirBase with the error list, when there is
// one, then the warning (Msj::BaseImportadaDeASCII and Msj::ImportarDeNuevoDesdeFichero) about a
// file saved from an imported system. True when the file had no errors.
bool AvisarLecturaBase(const LecturaBase& lectura, Idioma idioma, Plataforma& plataforma);

// The walk and the sections over an already loaded document (no resets).
LecturaBase LeerSeccionesBase(const DocumentoXML& documento, VistaBase& vista, Estado& estado);

// The walk: calls `seccion` with every node three levels down (children of
// the document that have children, their children that have children, and
// the children of those), in document order, with its name in upper case.
void RecorrerSecciones(const DocumentoXML& documento,
                       const std::function<void(const QDomNode&, const QString&)>& seccion);

// The combination sections alone, as own systems read them: each COMBINACION
// clears the marks and marks the listed numbers and stars; items that are not
// numbers or are out of range are ignored. False when there was none.
bool LeerCombinacionBase(const DocumentoXML& documento, MarcasNumeros& numeros,
                         MarcasEstrellas& estrellas);

}  // namespace zorvandia
