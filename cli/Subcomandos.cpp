#include "cli/Subcomando.h"

#include <QIODevice>
#include <cstdio>

#include "cli/Aplicacion.h"
#include "cli/Ayuda.h"
#include "cli/ComandoAlgebra.h"
#include "cli/ComandoAnalyze.h"
#include "cli/ComandoCalc.h"
#include "cli/ComandoCheck.h"
#include "cli/ComandoGenerate.h"
#include "cli/ComandoGuarantees.h"
#include "cli/ComandoInforme.h"
#include "cli/ComandoOwnSystem.h"
#include "cli/ComandoPrint.h"
#include "cli/ComandoVersion.h"
#include "files/EscrituraSegura.h"
#include "ui/ComprobarVersion.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

const std::vector<Subcomando>& Subcomandos() {
    static const std::vector<Subcomando> todos{
        SubcomandoCalc(),     SubcomandoInforme(),   SubcomandoCheck(),   SubcomandoAnalyze(),
        SubcomandoGenerate(), SubcomandoGarantias(), SubcomandoAlgebra(), SubcomandoSistemaPropio(),
        SubcomandoPrint(),    SubcomandoVersion()};
    return todos;
}

const Subcomando* BuscarSubcomando(const QString& nombre) {
    for (const Subcomando& s : Subcomandos())
        if (s.nombre == nombre) return &s;
    return nullptr;
}

std::optional<int> Leer(const QStringList& args, TablaOpciones tabla, Contexto& c) {
    for (Opcion& o : OpcionesComunes(c.comunes)) tabla.push_back(std::move(o));
    const QString error = LeerOpciones(args, tabla, c.idioma());
    if (c.comunes.ayuda) {
        if (const Subcomando* s = BuscarSubcomando(c.comando)) c.out << TextoAyuda(*s, c.idioma());
        c.comunes.json = false;  // the help is the answer
        return kSalidaBien;
    }
    if (!error.isEmpty()) return c.Error(error);
    return std::nullopt;
}

QString TomarPalabra(QStringList& args) {
    if (args.isEmpty() || PareceOpcion(args.first())) return {};
    return args.takeFirst();
}

namespace {

// --lang and --json are known before the options are read, so that every
// text of the run (the reading's own errors too) follows them.
Comunes Anticipar(const QStringList& args) {
    Comunes c;
    c.idioma = IdiomaGuardado();
    const qsizetype i = args.lastIndexOf(u"--lang"_s);
    if (i >= 0) c.idioma = IdiomaDeCodigo(args.value(i + 1)).value_or(c.idioma);
    c.json = args.contains(u"--json"_s);
    return c;
}

// The hidden options of the build: write the man page or the completion.
int Generar(const QString& opcion, const QString& ruta, QTextStream& err) {
    const QByteArray datos =
        (opcion == u"--write-man"_s ? PaginaManual() : ScriptCompletado()).toUtf8();
    QString motivo;
    if (!ruta.isEmpty() &&
        EscribirSeguro(
            ruta, [&datos](QIODevice& d) { return EscribirTodo(d, datos); }, motivo))
        return kSalidaBien;
    err << "zorvandia-cli " << opcion << ": " << ValorLegible(ruta, 200) << ": " << motivo
        << Qt::endl;
    return kSalidaFallo;
}

int Despachar(QStringList args, Contexto& c) {
    const QString primero = args.isEmpty() ? QString() : args.takeFirst();
    if (primero.isEmpty() || primero == u"--help"_s || primero == u"-h"_s) {
        (primero.isEmpty() ? c.err : c.out) << TextoUso(c.idioma());
        return primero.isEmpty() ? kSalidaRechazo : kSalidaBien;
    }
    if (primero == u"--version"_s) {
        c.out << "zorvandia-cli " << QString::fromUtf16(kVersionPrograma) << '\n';
        return kSalidaBien;
    }
    if (primero == u"--write-man"_s || primero == u"--write-completion"_s)
        return Generar(primero, args.value(0), c.err);
    const Subcomando* s = BuscarSubcomando(primero);
    if (!s) {
        c.err << TextoUso(c.idioma());
        return c.Error(c.T(u"orden desconocida: "_s, u"unknown command: "_s) +
                       ValorLegible(primero));
    }
    c.comando = s->nombre;
    return s->ejecutar(args, c);
}

}  // namespace

int EjecutarPrograma(const QStringList& args, QTextStream& out, QTextStream& err) {
    Contexto c(out, err, Anticipar(args));
    int codigo = Despachar(args, c);
    c.JsonDeFallo(codigo);
    // What was written to stdout must have reached it: a full disk or a failed
    // device is an internal failure with its reason, never a success.
    out.flush();
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
        codigo = c.NoEscrito({}, out.device() ? out.device()->errorString() : QString());
    return codigo;
}

}  // namespace zorvandia::cli
