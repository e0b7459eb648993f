// One run of a subcommand: where its output and messages go, its language and
// the common switches (--json, --quiet), and the shared pieces every
// subcommand uses to answer: exit codes, the one-line JSON object, errors
// prefixed with the subcommand's name, the program's messages on stderr.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QTextStream>
#include <cstdint>
#include <vector>

#include "cli/PlataformaCli.h"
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
    QString T(const QString& es, const QString& en) const { return Texto(idioma(), es, en); }

    // "zorvandia-cli <command>: <texto>" on stderr. Returns `codigo`.
    int Error(const QString& texto, int codigo = kSalidaRechazo);
    // A message of the program (already in the run's language) on stderr.
    void Mensaje(const QString& texto);
    // Routes the platform's messages to Mensaje.
    void Conectar(PlataformaCli& plataforma);
    // The answer of a --json run.
    void Json(const QJsonObject& j);
    // The same with the member `clave` set to the bets (7-byte rows), streamed
    // to stdout as they are written. The exit code: 0, or 1 after saying why.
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
    QString ultimo_;  // the last error or message, for the failure's JSON
    bool respondido_ = false;
};

}  // namespace zorvandia::cli
