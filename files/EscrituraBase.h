// The writer of a BASE file: the whole setting of the main window (marks,
// winning combination, ASCII path, the ten filters with their switches and the
// reduction options) as the document text that the save action parses and
// stores. Reads, never writes.
//
// Text form: no declaration, one element a line, CR LF after every line, no
// indentation, attribute values in single quotes and escaped; containers are
// opened and closed on lines of their own; empty elements end in "' />", or in
// "'/>" for DatosGeneracionFicheroXML, Base_Numeros, Base_Estrellas, the three
// figure lists, intervalo and SumaTerminaciones.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "core/Estado.h"
#include "core/Version.h"
#include "files/VistaBase.h"

namespace zorvandia {

// `momento` fills fecha and hora as the locale's short date and time texts.
QString EscribirBaseXML(const VistaBase& vista, const Estado& estado,
                        const QDateTime& momento = QDateTime::currentDateTime(),
                        const QLocale& locale = QLocale::system());

// The texts of the star-mode list (cboTipoReduccionEstrellas), empty outside 0..3.
QString TextoModoEstrellas(int16_t modo);

}  // namespace zorvandia
