#include "cli/ComandoAlgebra.h"

#include <QFile>
#include <QJsonObject>
#include <algorithm>
#include <bitset>

#include "cli/ComandoCalc.h"
#include "cli/ComandoCheckOpciones.h"
#include "core/Mensajes.h"
#include "files/ListadoApuestas.h"
#include "tools/AlgebraSesion.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

QString AyudaAlgebra() {
    return u"usage: zorvandia-cli algebra sort|add|add-unique|intersect|subtract\n"
           u"          --system1 FILE [--system2 FILE] [--descending]\n"
           u"          [--no-stars1] [--no-stars2] [--result-stars LIST]\n"
           u"          [--star-rule fixed|random|none] [--seed X] [--out FILE]\n"
           u"          [--lang es|en] [--json]\n\n"
           u"Combines two bet files by their five numbers: sort system 1, add both\n"
           u"(with or without repeated bets), their common bets, or system 1 minus\n"
           u"system 2. The result keeps the order of system 1, then system 2, and gets\n"
           u"stars by the rule: fixed (exactly two result stars, 1,2 by default),\n"
           u"random (two of the result stars for each bet; --seed makes it repeatable)\n"
           u"or none (give --result-stars \"\"). Bets go to --out or stdout, one a line;\n"
           u"--json prints {\"system1\": n1, \"system2\": n2, \"result\": r} instead.\n"
           u"Exit 0 done, 2 input refused, 1 failure.\n"_s;
}

bool SacarApuestas(const QString& comando, const QString& ruta,
                   const std::vector<uint8_t>& apuestas, bool conEstrellas, QTextStream& out,
                   QTextStream& err) {
    QString motivo;
    bool escrito = false;
    if (ruta.isEmpty()) {
        out.flush();
        QFile salida;
        escrito = salida.open(stdout, QIODevice::WriteOnly) &&
                  EscribirListadoApuestas(salida, apuestas, conEstrellas, FinLinea::LF);
        motivo = salida.errorString();
    } else {
        escrito = GuardarListadoApuestas(ruta, apuestas, conEstrellas, motivo, FinLinea::LF);
    }
    if (!escrito)
        err << "zorvandia-cli " << comando << ": cannot write "
            << (ruta.isEmpty() ? u"the standard output"_s : ValorLegible(ruta, 200)) << ": "
            << motivo << Qt::endl;
    return escrito;
}

QString RecorrerOpciones(const QStringList& args, const std::vector<Opcion>& opciones) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto o = std::find_if(opciones.begin(), opciones.end(),
                                    [&a](const Opcion& x) { return x.nombre == a; });
        if (o == opciones.end()) return u"unknown option: "_s + ValorLegible(a);
        if (o->conValor && (i + 1 >= args.size() || PareceOpcion(args[i + 1])))
            return u"missing value after "_s + a;
        const QString valor = o->conValor ? args[++i] : QString();
        if (!o->aplicar(valor)) return u"bad value for "_s + a + u": "_s + ValorLegible(valor);
    }
    return {};
}

namespace {

struct OpcionesAlgebra {
    SesionAlgebra sesion;
    QString sistema1, sistema2, salida;
    bool estrellas1 = true, estrellas2 = true, json = false, ayuda = false;
    std::optional<uint32_t> semilla;
    int16_t idioma = kEspanol;
};

bool LeerOperacion(const QString& nombre, OperacionAlgebra& operacion) {
    static const std::pair<const char16_t*, OperacionAlgebra> nombres[] = {
        {u"sort", OperacionAlgebra::Ordenar},
        {u"add", OperacionAlgebra::Sumar},
        {u"add-unique", OperacionAlgebra::SumarSinRepetidas},
        {u"intersect", OperacionAlgebra::Interseccion},
        {u"subtract", OperacionAlgebra::Restar}};
    for (const auto& [texto, op] : nombres)
        if (nombre == QStringView(texto)) {
            operacion = op;
            return true;
        }
    return false;
}

bool LeerRegla(const QString& valor, ReglaEstrellas& regla) {
    if (valor == u"fixed"_s)
        regla = ReglaEstrellas::DosFijas;
    else if (valor == u"random"_s)
        regla = ReglaEstrellas::AlAzar;
    else if (valor == u"none"_s)
        regla = ReglaEstrellas::SinEstrellas;
    else
        return false;
    return true;
}

// Reads the options after the operation; an error text, empty on success.
QString LeerOpciones(const QStringList& args, OpcionesAlgebra& o) {
    const auto marcar = [](bool& b, bool valor) {
        return [&b, valor](const QString&) { return b = valor, true; };
    };
    const auto texto = [](QString& t) { return [&t](const QString& v) { return t = v, true; }; };
    const QString error = RecorrerOpciones(
        args,
        {{u"--help"_s, false, marcar(o.ayuda, true)},
         {u"-h"_s, false, marcar(o.ayuda, true)},
         {u"--descending"_s, false, marcar(o.sesion.descendente, true)},
         {u"--no-stars1"_s, false, marcar(o.estrellas1, false)},
         {u"--no-stars2"_s, false, marcar(o.estrellas2, false)},
         {u"--json"_s, false, marcar(o.json, true)},
         {u"--system1"_s, true, texto(o.sistema1)},
         {u"--system2"_s, true, texto(o.sistema2)},
         {u"--out"_s, true, texto(o.salida)},
         {u"--lang"_s, true, [&o](const QString& v) { return LeerIdioma(v, o.idioma); }},
         {u"--star-rule"_s, true, [&o](const QString& v) { return LeerRegla(v, o.sesion.regla); }},
         {u"--result-stars"_s, true,
          [&o](const QString& v) {
              std::bitset<64> marcas;
              if (!LeerLista(v, kMaxEstrellas, marcas)) return false;
              o.sesion.estrellasResultado = MarcasEstrellas(marcas.to_ullong());
              return true;
          }},
         {u"--seed"_s, true, [&o](const QString& v) {
              bool ok = false;
              const uint semilla = v.toUInt(&ok);
              if (ok) o.semilla = semilla;
              return ok;
          }}});
    if (!error.isEmpty()) return error;
    if (!o.ayuda && o.sistema1.isEmpty()) return u"--system1 FILE is required"_s;
    return {};
}

}  // namespace

int EjecutarAlgebra(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString nombre = args.value(0);
    OpcionesAlgebra o;
    if (nombre == u"--help"_s || nombre == u"-h"_s) {
        out << AyudaAlgebra();
        return kSalidaBien;
    }
    if (!LeerOperacion(nombre, o.sesion.operacion)) {
        err << "zorvandia-cli algebra: say sort, add, add-unique, intersect or subtract\n"
            << AyudaAlgebra();
        return kSalidaRechazo;
    }
    const QString error = LeerOpciones(args.mid(1), o);
    if (!error.isEmpty()) {
        err << "zorvandia-cli algebra: " << error << Qt::endl;
        return kSalidaRechazo;
    }
    if (o.ayuda) {
        out << AyudaAlgebra();
        return kSalidaBien;
    }
    PlataformaGrabadora plataforma;
    MensajesAError(plataforma, err);
    o.sesion.Cargar(0, o.sistema1, o.estrellas1, o.idioma, plataforma);
    if (!o.sistema2.isEmpty()) o.sesion.Cargar(1, o.sistema2, o.estrellas2, o.idioma, plataforma);
    Aleatorio aleatorio;
    if (o.semilla)
        aleatorio.Sembrar(*o.semilla);
    else
        aleatorio.SembrarReloj();
    if (!o.sesion.Calcular(o.idioma, plataforma, aleatorio)) return kSalidaRechazo;
    // As the window: an empty result is never saved over a file (message 65).
    if (!o.salida.isEmpty() && o.sesion.NumApuestasResultado() == 0) {
        plataforma.MostrarMensaje(Mensaje(65, o.idioma), Icono::Error);
        return kSalidaRechazo;
    }

    const bool conEstrellas = o.sesion.regla != ReglaEstrellas::SinEstrellas;
    if (o.json) {
        if (!o.salida.isEmpty() &&
            !SacarApuestas(u"algebra"_s, o.salida, o.sesion.Resultado(), conEstrellas, out, err))
            return kSalidaFallo;
        const QJsonObject j{{u"system1"_s, o.sesion.sistemas[0].cantidad},
                            {u"system2"_s, o.sesion.sistemas[1].cantidad},
                            {u"result"_s, o.sesion.NumApuestasResultado()}};
        SacarJson(out, j);
        return kSalidaBien;
    }
    return SacarApuestas(u"algebra"_s, o.salida, o.sesion.Resultado(), conEstrellas, out, err)
               ? kSalidaBien
               : kSalidaFallo;
}

}  // namespace zorvandia::cli
