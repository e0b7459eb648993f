#include "cli/ComandoGenerate.h"

#include <QFileDevice>
#include <QJsonObject>

#include "cli/ComandoCalc.h"
#include "cli/ComandoCheckOpciones.h"
#include "core/Combinatoria.h"
#include "files/EscrituraSegura.h"
#include "files/JsonApuestas.h"
#include "files/ListadoApuestas.h"
#include "tools/Generador.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

QString AyudaGenerate() {
    return uR"AYUDA(usage: zorvandia-cli generate --numbers LIST --stars S,S --count N [--seed X]
                             [--out FILE] [--lang es|en] [--json]

Draws N different bets at random from all 5-number combinations of the
numbers of LIST (for example 1-10,15), each with the two stars given.
  --seed X         a whole number 0..4294967295: the same seed gives the same
                   bets (without it the clock seeds the draw)
  --out FILE       write the bets there ("01 02 03 04 05 06 07" lines, CR LF);
                   without it they go to stdout in the same format
  --lang es|en     language of the messages (default es)
  --json           one JSON object: count, total, and the bets (or the file)
Refusals (exit 2, the message on stderr): fewer than 5 numbers, a count
below 1, stars other than 2, a count above the total system.
)AYUDA"_s;
}

namespace {

QString LeerPeticion(const OpcionesHerramienta& o, PeticionGenerador& p) {
    std::bitset<64> marcas;
    if (!LeerLista(o.valores.value(u"--numbers"_s), 50, marcas))
        return u"bad value for --numbers: "_s + ValorLegible(o.valores.value(u"--numbers"_s));
    for (size_t i = 0; i < 50; ++i) p.numeros[i] = marcas[i];
    if (!LeerLista(o.valores.value(u"--stars"_s), 11, marcas))
        return u"bad value for --stars: "_s + ValorLegible(o.valores.value(u"--stars"_s));
    for (size_t i = 0; i < 11; ++i) p.estrellas[i] = marcas[i];
    p.cantidad = o.valores.value(u"--count"_s);
    return {};
}

// What the device still buffers goes to the file (stdout) now.
bool Vaciar(QIODevice* dispositivo) {
    auto* fichero = qobject_cast<QFileDevice*>(dispositivo);
    return !fichero || fichero->flush();
}

}  // namespace

int EjecutarGenerate(const QStringList& args, QTextStream& out, QTextStream& err) {
    OpcionesHerramienta o;
    QString error = LeerOpcionesHerramienta(
        args, {u"--numbers"_s, u"--stars"_s, u"--count"_s, u"--seed"_s, u"--out"_s}, o);
    if (o.ayuda && error.isEmpty()) {
        out << AyudaGenerate();
        return kSalidaBien;
    }
    PeticionGenerador peticion;
    if (error.isEmpty()) error = LeerPeticion(o, peticion);
    Aleatorio aleatorio;
    if (error.isEmpty() && o.valores.contains(u"--seed"_s)) {
        bool ok = false;
        const uint32_t semilla = o.valores[u"--seed"_s].toUInt(&ok);
        if (!ok) error = u"bad value for --seed: "_s + ValorLegible(o.valores[u"--seed"_s]);
        aleatorio.Sembrar(semilla);
    } else {
        aleatorio.SembrarReloj();
    }
    if (!error.isEmpty()) {
        err << "zorvandia-cli generate: " << error << Qt::endl;
        return kSalidaRechazo;
    }
    const ResultadoGenerador r = GenerarApuestas(peticion, o.idioma, aleatorio);
    if (!r.hecho) {
        err << r.mensaje << Qt::endl;
        return kSalidaRechazo;
    }
    const QString salida = o.valores.value(u"--out"_s);
    // Bets on stdout are streamed to its device as they are written.
    out.flush();
    QIODevice* const consola = out.device();
    if (!salida.isEmpty()) {
        if (!GuardarListadoApuestas(salida, r.apuestas, true, error)) {
            err << "zorvandia-cli generate: cannot write " << salida << ": " << error << Qt::endl;
            return kSalidaFallo;
        }
    } else if (!o.json) {
        return consola && EscribirListadoApuestas(*consola, r.apuestas, true) && Vaciar(consola)
                   ? kSalidaBien
                   : kSalidaFallo;
    }
    if (o.json) {
        QJsonObject j{{u"count"_s, static_cast<qint64>(r.apuestas.size() / 7)},
                      {u"total"_s, COMBINAT(static_cast<int16_t>(peticion.numeros.count()), 5)}};
        if (!salida.isEmpty()) {
            j[u"out"_s] = salida;
            SacarJson(out, j);
        } else if (!consola || !EscribirJsonConApuestas(*consola, j, u"bets"_s, r.apuestas) ||
                   !EscribirTodo(*consola, "\n") || !Vaciar(consola)) {
            return kSalidaFallo;
        }
    }
    return kSalidaBien;
}

}  // namespace zorvandia::cli
