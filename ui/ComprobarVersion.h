// The version check without a window: reading the version file the vendor's
// site publishes, comparing its label with ours, and the state text and colour
// the window shows for each outcome, in both languages.
//
// The file: elements PROGRAMA (attributes nombre, version, revision,
// fechaversion) and NOVEDADES (attribute texto) among the children of the
// root element's children; names compared without regard to case; a PROGRAMA
// counts only when its nombre is ZORVANDIA; the last match wins.
//
// Error numbers: request failures carry the network code of DescargaVersion.h
// (always below 1000); a text that does not parse as XML carries 1000 plus
// the line (1-based) where the parser stopped (1001 for a document refused
// whole, beyond the XML bounds), so that the two never read alike.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Idioma.h"
#include "core/Version.h"
#include "ui/DescargaVersion.h"

namespace zorvandia {

// Added to the parser's line to make the number of a parse failure.
inline constexpr int kBaseErrorAnalisis = 1000;

// State colours (0xRRGGBB).
inline constexpr uint32_t kColorRojoOscuro = 0xC00000;
inline constexpr uint32_t kColorVerde = 0x008000;

struct FicheroVersion {
    QString version;  // latest label; empty when no PROGRAMA names this product
    QString revision;
    QString fecha;
    QString novedades;  // line feeds made CR LF
};

// Parses the version file. Returns 0, or the line of the parse error.
int LeerFicheroVersion(const QByteArray& texto, FicheroVersion& datos);

// Whether the latest label names another version: the first three characters
// of both labels differ.
bool HayVersionNueva(const QString& actual, const QString& ultima);

enum class Comprobacion { VersionNueva, UltimaVersion, FalloConexion, FalloAnalisis };

struct ResultadoVersion {
    Comprobacion resultado = Comprobacion::FalloConexion;
    int error = 0;   // the failure's number
    QString estado;  // txtEstado; lines separated by '\n'
    uint32_t color = kColorRojoOscuro;
    QString ultima;     // latest label read
    QString novedades;  // txtNovedades, CR LF line ends
    bool Hecha() const {
        return resultado == Comprobacion::VersionNueva || resultado == Comprobacion::UltimaVersion;
    }
};

// The outcome of a downloaded answer (or of its failure). `direccionWeb` is
// the address named in the text of a new version (never with the user
// information it may carry).
ResultadoVersion EvaluarRespuesta(const RespuestaDescarga& respuesta, const QString& direccionWeb,
                                  Idioma idioma);

// The whole check against the site: GET of its version file, then evaluation.
ResultadoVersion ComprobarVersion(const QString& direccionWeb, Idioma idioma,
                                  const LimitesDescarga& limites = {});

}  // namespace zorvandia
