// One run of a subcommand: where its output and messages go, its language and
// the common switches (--json, --quiet), and the shared pieces every
// subcommand uses to answer: exit codes, the one-line JSON object, errors
// prefixed with the subcommand's name, the program's messages on stderr.
#pragma once

#include <QIODevice>
#include <QJsonObject>
#include <QLocale>
#include <QString>
#include <QTextStream>
#include <cstdint>
#include <functional>
#include <vector>

#include "cli/PlataformaCli.h"
#include "core/Formatos.h"
#include "core/Mensajes.h"

namespace zorvandia::cli {

class LineaProgreso;

inline constexpr int kSalidaBien = 0;
inline constexpr int kSalidaFallo = 1;
inline constexpr int kSalidaRechazo = 2;

// One JSON object on one line.
void SacarJson(QTextStream& out, const QJsonObject& j);

// A program's text (built with CR LF for the windows) with LF line ends, as
// the command line prints it.
QString ConLF(QString texto);

// The options every subcommand takes, besides its own.
struct Comunes {
    Idioma idioma = Idioma::Espanol;
    bool ayuda = false;
    bool json = false;
    bool silencio = false;  // --quiet: no progress line
};

class Contexto {
  public:
    Contexto(QTextStream& salida, QTextStream& errores, const Comunes& comunesLeidas)
        : out(salida), err(errores), comunes(comunesLeidas) {}

    Idioma idioma() const { return comunes.idioma; }
    // The locale numbers and dates are written in: the user's, or the one of
    // the run's language when that is not Spanish or English.
    QLocale locale() const { return LocaleDelIdioma(comunes.idioma, QLocale::system()); }

    // "zorvandia-cli <command>: <texto>" on stderr. Returns `codigo`.
    int Error(const QString& texto, int codigo = kSalidaRechazo);
    // A message of the program (already in the run's language) on stderr.
    void Mensaje(const QString& texto);
    // Routes the platform's messages to Mensaje.
    void Conectar(PlataformaCli& plataforma);
    // The answer of a --json run.
    void Json(const QJsonObject& j);
    // The answer written by `escribir` straight to stdout (a long array
    // streamed), then a line end. The exit code: 0, or 1 after saying why.
    int JsonEnFlujo(const std::function<bool(QIODevice&)>& escribir);
    // The answer with the member `clave` set to the bets (7-byte rows),
    // streamed as they are written.
    int JsonConApuestas(const QJsonObject& j, const QString& clave,
                        const std::vector<uint8_t>& apuestas);
    // "cannot write PATH: reason" (the standard output when `ruta` is empty).
    int NoEscrito(const QString& ruta, const QString& motivo);

    // With --json, the object of a failure when nothing was printed yet:
    // {"error": {"code": N, "message": "..."}}.
    void JsonDeFallo(int codigo);

    QTextStream& out;
    QTextStream& err;
    QString comando;  // the subcommand's name, empty before it is known
    Comunes comunes;
    // The progress line on view, erased before any message is written.
    LineaProgreso* progreso = nullptr;

  private:
    friend class FicheroEnLectura;
    QString ultimo_;   // the last error or message, for the failure's JSON
    QString fichero_;  // "--bets FILE: " while a file is read, else empty
    bool respondido_ = false;
};

// While it lives, the program's messages (the reader's refusals) name the
// option and the file being read: "--reference bad.txt: ERROR OPENING FILE (…)".
class FicheroEnLectura {
  public:
    FicheroEnLectura(Contexto& c, const QString& opcion, const QString& ruta);
    ~FicheroEnLectura();
    FicheroEnLectura(const FicheroEnLectura&) = delete;
    FicheroEnLectura& operator=(const FicheroEnLectura&) = delete;

  private:
    Contexto& c_;
};

}  // namespace zorvandia::cli
