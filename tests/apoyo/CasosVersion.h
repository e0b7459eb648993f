// The answers of the vendor's site that the version-check tests serve, with
// the outcome each must give. Shared by the logic, command-line and window
// tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>
#include <vector>

#include "core/Version.h"
#include "tests/apoyo/ServidorHttp.h"
#include "ui/ComprobarVersion.h"

namespace zorvandia::prueba {

// Describes the version-check cases that tests run against the fake HTTP server, and the result
// each one must give. Each CasoVersion pairs the answer the server sends (or a closed port) with
// the expected Comprobacion, the error number, the latest label and the release notes.
// CasosVersion lists every case. EstadoEsperado builds the status text the user must see from a
// case and the site address, in Spanish or English. SitioDelCaso picks the address to query, and
// ColorEsperado picks the colour the status text must have.
struct CasoVersion {
    const char* nombre;
    RespuestaHttp respuesta;
    // When true, SitioDelCaso gives a port where nothing listens instead of the server, so
    // respuesta goes unused.
    bool puertoCerrado = false;
    Comprobacion resultado;
    // Both failure texts in EstadoEsperado show this number in parentheses; success cases leave it
    // at zero.
    int error = 0;      // the number shown on failure
    // When this is empty, EstadoEsperado leaves out the "New version:" line.
    QString ultima;     // latest label read
    // The served XML separates the two sentences with "&#10;", but the expected text has "\r\n"
    // there.
    QString novedades;  // CR LF line ends
};

// Lets gtest identify a parameterized case by its nombre in failure messages.
inline void PrintTo(const CasoVersion& c, std::ostream* os) {
    *os << c.nombre;
}

// Each entry in programas must be a complete line, with its own indentation and trailing newline.
inline QByteArray FicheroVersionXml(const QByteArray& programas) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KESTROVA>\n <PROGRAMAS>\n" + programas +
           " </PROGRAMAS>\n</KESTROVA>\n";
}

inline const QByteArray kNovedadesXml =
    "  <novedades texto=\"Filtro de posiciones más rápido.&#10;Nuevo escrutador.\"/>\n";
inline const QString kNovedades =
    QStringLiteral("Filtro de posiciones más rápido.\r\nNuevo escrutador.");

// The limits of the tests: the size limit of the program, a short time limit.
inline constexpr LimitesDescarga kLimitesPrueba{400, 1 << 20};

// The program's entry of the version file with the given version label.
inline QByteArray EntradaPrograma(const QString& version) {
    // The label is inserted as UTF-8, without XML escaping.
    return "  <PROGRAMA nombre=\"ZORVANDIA\" version=\"" + version.toUtf8() + "\"/>\n";
}

inline std::vector<CasoVersion> CasosVersion() {
    // The current version is used both in the served entry and as the expected label.
    const QString actual = QString::fromUtf16(kVersionPrograma);
    // In nueva_con_novedades, the expected label "4.0" means the check must skip the "otro" entry
    // and accept the lowercase element and name. If the label only adds ".1" to the current one,
    // the result is still UltimaVersion. With no matching entry, the result is VersionNueva with
    // no label. demasiado_grande sends one byte more than kLimitesPrueba's second limit.
    return {
        {"nueva_con_novedades",
         {200, FicheroVersionXml("  <PROGRAMA nombre=\"otro\" version=\"9.9\"/>\n"
                                 "  <programa nombre=\"zorvandia\" version=\"4.0\" revision=\"2\""
                                 " fechaversion=\"01/12/2026\"/>\n" +
                                 kNovedadesXml)},
         false,
         Comprobacion::VersionNueva,
         0,
         QStringLiteral("4.0"),
         kNovedades},
        {"misma_version",
         {200, FicheroVersionXml(EntradaPrograma(actual))},
         false,
         Comprobacion::UltimaVersion,
         0,
         actual,
         {}},
        {"revision_de_la_actual",
         {200, FicheroVersionXml(EntradaPrograma(actual + QStringLiteral(".1")))},
         false,
         Comprobacion::UltimaVersion,
         0,
         actual + QStringLiteral(".1"),
         {}},
        {"sin_programa",
         {200, FicheroVersionXml("  <PROGRAMA nombre=\"OTRO\" version=\"1.0\"/>\n")},
         false,
         Comprobacion::VersionNueva,
         0,
         {},
         {}},
        {"pagina_html",
         {200,
          "<!DOCTYPE html>\n<html>\n<head><title>Error</title></head>\n"
          "<body><p>Error<br></body>\n</html>\n"},
         false,
         Comprobacion::FalloAnalisis,
         4,
         {},
         {}},
        {"error_404",
         {404, "<html>Not found</html>"},
         false,
         Comprobacion::FalloConexion,
         203,
         {},
         {}},
        {"puerto_cerrado", {}, true, Comprobacion::FalloConexion, 1, {}, {}},
        {"sin_respuesta", {200, {}, true}, false, Comprobacion::FalloConexion, 4, {}, {}},
        {"demasiado_grande",
         {200, {}, false, (1 << 20) + 1},
         false,
         Comprobacion::FalloConexion,
         299,
         {},
         {}},
    };
}

// The state text a case must show, built from the documented wording.
inline QString EstadoEsperado(const CasoVersion& c, const QString& sitio, bool espanol) {
    // Formatted once and used by both failure branches.
    const QString n = QString::number(c.error);
    switch (c.resultado) {
        case Comprobacion::VersionNueva:
            // For example, VersionNueva with ultima "4.0" in English gives "There is a new version
            // available\nNew version: 4.0\nSee more information at " followed by sitio.
            return (espanol ? QStringLiteral("Existe una nueva versión disponible\n")
                            : QStringLiteral("There is a new version available\n")) +
                   (c.ultima.isEmpty() ? QString()
                                       : (espanol ? QStringLiteral("Nueva versión: ")
                                                  : QStringLiteral("New version: ")) +
                                             c.ultima + u'\n') +
                   (espanol ? QStringLiteral("Consulte más información en ")
                            : QStringLiteral("See more information at ")) +
                   sitio;
        case Comprobacion::UltimaVersion:
            return espanol ? QStringLiteral(
                                 "Usted ya tiene la última versión.\nNo hay nueva versión "
                                 "disponible.")
                           : QStringLiteral(
                                 "You already have the latest version.\nNo new version "
                                 "available.");
        case Comprobacion::FalloConexion:
            return espanol ? QStringLiteral(
                                 "No ha sido posible comprobar la versión.\nError de "
                                 "conexión a internet (") +
                                 n + QStringLiteral(").")
                           : QStringLiteral(
                                 "Has not been possible to check the "
                                 "version.\nConnection error (") +
                                 n + QStringLiteral(").");
        // Differs from FalloConexion only in the Spanish wording, which lacks "a internet"; the
        // English text is the same.
        case Comprobacion::FalloAnalisis:
            return (espanol ? QStringLiteral(
                                  "No ha sido posible comprobar la versión.\nError de conexión (")
                            : QStringLiteral("Has not been possible to check the "
                                             "version.\nConnection error (")) +
                   n + QStringLiteral(").");
    }
    // Reached only when resultado holds a value outside the four cases.
    return {};
}

// The site address a case asks: the test server, or a closed port.
inline QString SitioDelCaso(const CasoVersion& c, const ServidorHttp& servidor) {
    // PuertoCerrado is asked again on every call, so two calls can give different ports.
    return c.puertoCerrado
               ? QStringLiteral("http://127.0.0.1:%1/").arg(ServidorHttp::PuertoCerrado())
               : servidor.Direccion();
}

inline uint32_t ColorEsperado(const CasoVersion& c) {
    // UltimaVersion gets 0x008000; every other outcome, VersionNueva included, gets 0xC00000.
    return c.resultado == Comprobacion::UltimaVersion ? 0x008000u : 0xC00000u;
}

}  // namespace zorvandia::prueba
