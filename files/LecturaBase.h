// Reading a BASE file into the main window's view and the program state: the
// resets that precede it, the walk of the document at depth three and the
// sections COMBINACION, COMBINACIONGANADORA, BASEASCII, REDUCCION and FILTROS,
// each reporting its last failure as one line of the error list. Nothing is
// ever aborted half way; a file that cannot be read or parsed gives the single
// line "FICHERO : ERROR AL ABRIR EL FICHERO".
#pragma once

#include <QString>

#include "core/Estado.h"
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

// The walk and the sections over an already loaded document (no resets).
LecturaBase LeerSeccionesBase(const DocumentoXML& documento, VistaBase& vista, Estado& estado);

}  // namespace zorvandia
