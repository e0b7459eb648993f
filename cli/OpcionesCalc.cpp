/*
 * Reads the arguments of the calc command into a SesionCalc, with small readers for mark lists,
 * whole numbers and the language code. LeerOpcionesCalc walks the arguments once, left to right,
 * so a later option overwrites what an earlier one set. An option that takes a value consumes the
 * next argument unless that argument looks like an option. Arguments it does not know go to
 * LeerOpcionOptimizar, then to the optional LectorExtra, and only after both does an argument
 * count as unknown. The first argument that fails stops the reading with its English error text.
 */
#include "cli/OpcionesCalc.h"

#include <cmath>

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

// Each comma piece is a single value or a from-to range, and bit v-1 stands for v: "1-3,7" sets
// bits 0, 1, 2 and 6. A blank text is accepted and leaves no marks.
bool LeerLista(const QString& texto, int maximo, std::bitset<64>& marcas) {
    marcas.reset();
    if (texto.trimmed().isEmpty()) return true;
    for (const QString& trozo : texto.split(u',')) {
        // A negative number or a piece like "1-2-3" splits into an empty first part or into more
        // than two parts, and both are refused.
        const QStringList extremos = trozo.trimmed().split(u'-');
        if (extremos.size() > 2) return false;
        bool ok1 = false, ok2 = true;
        const int desde = extremos[0].toInt(&ok1);
        const int hasta = extremos.size() == 2 ? extremos[1].toInt(&ok2) : desde;
        // Zero, a reversed range such as "5-2" and any value past maximo refuse the whole list,
        // leaving set the marks already read.
        if (!ok1 || !ok2 || desde < 1 || hasta > maximo || desde > hasta) return false;
        for (int v = desde; v <= hasta; ++v) marcas.set(v - 1);
    }
    return true;
}

// Only the exact lowercase codes are accepted, and on false idioma keeps its old value.
bool LeerIdioma(const QString& valor, int16_t& idioma) {
    if (valor == u"es"_s)
        idioma = kEspanol;
    else if (valor == u"en"_s)
        idioma = kIngles;
    else
        return false;
    return true;
}

bool LeerEntero(const QString& texto, long long minimo, long long maximo, long long& valor) {
    bool ok = false;
    // valor is written even when the number is out of range. The bounds are inclusive, so 0..3
    // accepts 3.
    valor = texto.toLongLong(&ok);
    return ok && valor >= minimo && valor <= maximo;
}

// A single dash other than -h, such as "-5", is not an option and can be taken as a value.
bool PareceOpcion(const QString& valor) {
    return valor.startsWith(u"--"_s) || valor == u"-h"_s;
}

namespace {

template <size_t N>
std::bitset<N> Recortar(const std::bitset<64>& b) {
    // Copies the low N bits of the 64 that were read, because LeerLista never sets a bit above
    // maximo-1.
    std::bitset<N> r;
    for (size_t i = 0; i < N; ++i) r[i] = b[i];
    return r;
}

}  // namespace

QString LeerOpcionesCalc(const QStringList& args, SesionCalc& sesion, const LectorExtra& extra) {
    OpcionesCalc& o = sesion.opciones;
    auto& e = o.entrada;
    QString errorOptimizar;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option followed by nothing, or by something like "--json", has no value. The
        // missing-value error is returned before the value is checked, and flags ignore valor.
        const bool hayValor = i + 1 < args.size() && !PareceOpcion(args[i + 1]);
        const QString valor = hayValor ? args[i + 1] : QString();
        long long n = 0;
        auto falta = [&] { return u"missing value after "_s + a; };
        auto mal = [&] { return u"bad value for "_s + a + u": "_s + ValorLegible(valor); };
        if (a == u"--help"_s || a == u"-h"_s) {
            o.ayuda = true;
        } else if (a == u"--cycles"_s) {
            e.reduccion.ciclos = true;
        } else if (a == u"--no-cycles"_s) {
            e.reduccion.ciclos = false;
        } else if (a == u"--random"_s) {
            e.reduccion.aleatorio = true;
        } else if (a == u"--json"_s) {
            o.json = true;
        } else if (a == u"--numbers"_s || a == u"--stars"_s) {
            if (!hayValor) return falta();
            std::bitset<64> marcas;
            const bool numeros = a == u"--numbers"_s;
            if (!LeerLista(valor, numeros ? kMaxNumeros : kMaxEstrellas, marcas)) return mal();
            if (numeros)
                e.numeros = Recortar<kMaxNumeros>(marcas);
            else
                e.estrellas = Recortar<kMaxEstrellas>(marcas);
            // Steps past the value, so the loop's own increment lands on the next option.
            ++i;
        } else if (a == u"--type"_s) {
            if (!hayValor) return falta();
            if (!LeerEntero(valor, 0, 3, n)) return mal();
            e.reduccion.tipo = static_cast<int16_t>(n);
            ++i;
        } else if (a == u"--percent"_s) {
            if (!hayValor) return falta();
            if (!LeerEntero(valor, 0, 100, n)) return mal();
            // --percent and --bets each set modoNumApuestas, one to false and one to true, so
            // whichever comes last decides the mode. The number is stored as text.
            e.reduccion.porcentaje = QString::number(n);
            e.reduccion.modoNumApuestas = false;
            ++i;
        } else if (a == u"--bets"_s) {
            if (!hayValor) return falta();
            if (!LeerEntero(valor, 1, 2118760, n)) return mal();
            e.reduccion.nColumnas = QString::number(n);
            e.reduccion.modoNumApuestas = true;
            ++i;
        } else if (a == u"--star-mode"_s) {
            if (!hayValor) return falta();
            if (!LeerEntero(valor, 0, 3, n)) return mal();
            e.modoEstrellas = static_cast<int16_t>(n);
            ++i;
        } else if (a == u"--max-cycles"_s) {
            if (!hayValor) return falta();
            if (!LeerEntero(valor, 1, 1'000'000'000, n)) return mal();
            o.maxCiclos = n;
            ++i;
        } else if (a == u"--seconds"_s) {
            bool ok = false;
            if (!hayValor) return falta();
            const double s = valor.toDouble(&ok);
            // NaN would turn the limit off and infinity never ends it.
            if (!ok || !std::isfinite(s) || s <= 0) return mal();
            o.segundos = s;
            ++i;
        } else if (a == u"--out"_s) {
            if (!hayValor) return falta();
            o.salida = valor;
            ++i;
        } else if (a == u"--lang"_s) {
            if (!hayValor) return falta();
            if (!LeerIdioma(valor, o.idioma)) return mal();
            // Copied into the session state too, so the state uses the chosen language.
            sesion.estado.Idioma = o.idioma;
            ++i;
        } else if (const int optimizar = LeerOpcionOptimizar(args, i, o, errorOptimizar);
                   optimizar != 0) {
            if (optimizar < 0) return errorOptimizar;
            // The optimizer reader returns 2 for an option with its value. Here i advances by 1
            // and the loop's increment supplies the other step. A negative result carries its text
            // in errorOptimizar.
            i += optimizar - 1;
        } else {
            QString error;
            // Without an extra reader, every argument left is unknown. A reader that consumes n
            // arguments moves i by n-1, for the same reason as above.
            const int usados = extra ? extra(args, i, sesion, error) : 0;
            if (usados < 0) return error;
            if (usados == 0) return u"unknown option: "_s + ValorLegible(a);
            i += usados - 1;
        }
    }
    return {};
}

// Takes args[i+1] whatever it looks like, so "--seed --json" gives a bad value, not a missing one.
// On a refused value such as 0 or 90000, the options keep their earlier value.
int LeerOpcionOptimizar(const QStringList& args, int i, OpcionesCalc& opciones, QString& error) {
    const QString& a = args[i];
    if (a != u"--optimize"_s && a != u"--seed"_s) return 0;
    if (i + 1 >= args.size()) {
        error = u"missing value after "_s + a;
        return -1;
    }
    const QString& valor = args[i + 1];
    bool ok = false;
    if (a == u"--optimize"_s) {
        const double s = valor.toDouble(&ok);
        ok = ok && s > 0 && s <= 86400;
        if (ok) opciones.optimizar = s;
    } else {
        const qulonglong semilla = valor.toULongLong(&ok);
        ok = ok && semilla <= 0xFFFFFFFFull;
        if (ok) opciones.semilla = static_cast<uint32_t>(semilla);
    }
    if (!ok) {
        error = u"bad value for "_s + a + u": "_s + valor;
        return -1;
    }
    return 2;
}

// The usage text is fixed English and does not follow --lang.
QString AyudaCalc() {
    return uR"AYUDA(usage: zorvandia-cli calc [--numbers LIST] [--stars LIST] [--type 0..3]
                         [--percent P | --bets K] [--cycles | --no-cycles] [--random]
                         [--star-mode 0..3] [--max-cycles C] [--seconds S]
                         [--optimize SECONDS [--seed X]]
                         [--out FILE] [--lang es|en] [--json]

Builds every 5-number combination of the marked numbers, runs the active
filters, reduces under the chosen guarantee and gives every bet its stars.

  --numbers LIST   marked numbers, e.g. 1-10,15,20 (1..50)
  --stars LIST     marked stars (1..11)
  --type T         guarantee: 0 "5 (n)", 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"
  --percent P      cover P % of the candidates (default 100)
  --bets K         aim at K bets instead of a percentage
  --cycles         repeat the search with new orders (default)
  --no-cycles      one pass only
  --random         orders of the cycles from the clock instead of fixed seeds
  --star-mode M    0 "2 (n)", 1 "1 (n-1)", 2 "Random", 3 "Secuential"
  --max-cycles C   with cycles: stop after C cycles (default 1 when no
                   --seconds is given); Ctrl-C also stops, keeping the best
  --seconds S      with cycles: stop after S seconds
  --optimize S     then search S seconds for a smaller system with the same
                   coverage (guarantees 1..3, from zero); JSON "optimized"
  --seed X         seed of that search (default 1234): the same seed and
                   speed give the same system
  --out FILE       write the final bets, one a line: 01 02 03 04 05 06 07
  --lang es|en     language of the program's messages (stderr)
  --json           summary as one JSON object

Exit code: 0 done, 2 input refused (for example fewer than 5 numbers),
1 internal failure.
)AYUDA"_s;
}

}  // namespace zorvandia::cli
