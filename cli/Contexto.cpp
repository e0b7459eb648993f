/*
 * Implements the output side of a run. Errors and program messages go to stderr after any progress
 * line is erased, and each is remembered so that JsonDeFallo can turn the last one into the
 * failure object of a --json run. Json and JsonEnFlujo mark the run as answered, which keeps
 * JsonDeFallo from writing a second object. FicheroEnLectura sets and clears a file prefix that
 * Mensaje puts before each message.
 */
#include "cli/Contexto.h"

#include <QFile>
#include <QJsonDocument>

#include "cli/Progreso.h"
#include "core/Traduccion.h"
#include "files/EscrituraSegura.h"
#include "files/JsonApuestas.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

void SacarJson(QTextStream& out, const QJsonObject& j) {
    out << QJsonDocument(j).toJson(QJsonDocument::Compact) << '\n';
}

QString ConLF(QString texto) {
    return texto.replace(u"\r\n"_s, u"\n"_s);
}

int Contexto::Error(const QString& texto, int codigo) {
    // Before the subcommand is known the prefix is "zorvandia-cli: ", and after it something like
    // "zorvandia-cli print: ".
    ultimo_ = (comando.isEmpty() ? u"zorvandia-cli: "_s : u"zorvandia-cli "_s + comando + u": "_s) +
              texto;
    if (progreso) progreso->Borrar();
    err << ultimo_ << Qt::endl;
    return codigo;
}

void Contexto::Mensaje(const QString& texto) {
    // While a FicheroEnLectura lives, the text starts with its option and file; CR LF ends become
    // LF.
    ultimo_ = ConLF(fichero_ + texto);
    if (progreso) progreso->Borrar();
    err << ultimo_ << Qt::endl;
}

FicheroEnLectura::FicheroEnLectura(Contexto& c, const QString& opcion, const QString& ruta)
    : c_(c) {
    c_.fichero_ = opcion + u' ' + ValorLegible(ruta, 200) + u": "_s;
}

FicheroEnLectura::~FicheroEnLectura() {
    c_.fichero_.clear();
}

void Contexto::Conectar(PlataformaCli& plataforma) {
    // The callback captures this Contexto, so the platform must not call it once the Contexto is
    // gone; the icon is dropped.
    plataforma.alMostrar = [this](const QString& texto, Icono) { Mensaje(texto); };
}

void Contexto::Json(const QJsonObject& j) {
    SacarJson(out, j);
    respondido_ = true;
}

int Contexto::JsonEnFlujo(const std::function<bool(QIODevice&)>& escribir) {
    // Flushing first keeps the text already buffered in `out` ahead of the bytes written straight
    // to stdout.
    out.flush();
    QFile salida;
    // Like the listing on stdout: what stays buffered is checked with stdout
    // at the end of the run.
    const bool escrito =
        salida.open(stdout, QIODevice::WriteOnly) && escribir(salida) && EscribirTodo(salida, "\n");
    // The run is marked answered even when the write failed, so JsonDeFallo adds no second object
    // after a partial one.
    respondido_ = true;
    return escrito ? kSalidaBien : NoEscrito({}, salida.errorString());
}

int Contexto::JsonConApuestas(const QJsonObject& j, const QString& clave,
                              const std::vector<uint8_t>& apuestas) {
    return JsonEnFlujo(
        [&](QIODevice& salida) { return EscribirJsonConApuestas(salida, j, clave, apuestas); });
}

int Contexto::NoEscrito(const QString& ruta, const QString& motivo) {
    const QString destino = ruta.isEmpty()
                                ? En(idioma()).translate("Contexto", "la salida estándar")
                                : ValorLegible(ruta, 200);
    return Error(
        En(idioma()).translate("Contexto", "no se puede escribir ") + destino + u": "_s + motivo,
        kSalidaFallo);
}

void Contexto::JsonDeFallo(int codigo) {
    // Nothing is written without --json, on success, or once an answer object has gone out.
    if (!comunes.json || codigo == kSalidaBien || respondido_) return;
    Json(QJsonObject{{u"error"_s, QJsonObject{{u"code"_s, codigo}, {u"message"_s, ultimo_}}}});
}

}  // namespace zorvandia::cli
