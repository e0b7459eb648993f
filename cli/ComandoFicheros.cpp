#include "cli/ComandoFicheros.h"

#include <QFileInfo>

#include "core/Mensajes.h"
#include "files/DesdeFichero.h"
#include "files/LecturaBase.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

// --lang may come after the file options: its language is taken first.
void IdiomaAnticipado(const QStringList& args, SesionCalc& sesion) {
    const qsizetype i = args.lastIndexOf(u"--lang"_s);
    if (i >= 0 && i + 1 < args.size()) LeerIdioma(args[i + 1], sesion.estado.Idioma);
}

void CopiarAEntrada(const VistaBase& v, EntradaCalculo& e, FicherosCli& f) {
    e.numeros = v.numeros;
    e.estrellas = v.estrellas;
    e.desdeFichero = v.desdeFichero;
    e.reduccion = v.reduccion;
    e.modoEstrellas = v.modoEstrellas;
    f.ficheroBASE = v.ficheroBASE;
    f.rutaASCII = v.rutaASCII;
}

bool LeerBase(const QString& ruta, VistaBase& vista, SesionCalc& s, QString& error) {
    if (!AvisarLecturaBase(CargarBase(ruta, vista, s.estado), s.estado.Idioma, s.plataforma)) {
        error = u"cannot use the BASE file "_s + ValorLegible(ruta, 200);
        return false;
    }
    vista.ficheroBASE = QFileInfo(ruta).fileName();
    return true;
}

bool Importar(const QString& ruta, VistaBase& vista, SesionCalc& s, FicherosCli& f,
              QString& error) {
    ObservadorImportacion observador;
    vista.desdeFichero = true;
    s.plataforma.respuestas.enqueue(Respuesta::Si);  // the star question
    const ResultadoDesdeFichero r =
        ImportarSistemaPrincipal(ruta, s.estado, vista, f.contadores, s.plataforma, observador);
    s.plataforma.respuestas.clear();
    if (r.importadas == 0) {
        error = u"no bet imported from "_s + ValorLegible(ruta, 200);
        return false;
    }
    // With the origin from file the stars go sequentially, one pair a bet.
    vista.modoEstrellas = kEstrellasSecuencial;
    return true;
}

}  // namespace

LectorExtra LectorFicheros(FicherosCli& ficheros) {
    return [&ficheros](const QStringList& args, int i, SesionCalc& s, QString& error) -> int {
        const QString& opcion = args[i];
        const bool base = opcion == u"--base"_s;
        if (!base && opcion != u"--ascii"_s) return 0;
        if (i + 1 >= args.size() || PareceOpcion(args[i + 1])) {
            error = u"missing value after "_s + opcion;
            return -1;
        }
        IdiomaAnticipado(args, s);
        VistaBase vista = VistaDeEntrada(s.opciones.entrada, ficheros);
        const bool hecho = base ? LeerBase(args[i + 1], vista, s, error)
                                : Importar(args[i + 1], vista, s, ficheros, error);
        if (!hecho) return -1;
        ficheros.baseLeida = ficheros.baseLeida || base;
        CopiarAEntrada(vista, s.opciones.entrada, ficheros);
        return 2;
    };
}

QString ImportadasFueraDeNumeros(const SesionCalc& s) {
    const EntradaCalculo& e = s.opciones.entrada;
    if (!e.desdeFichero) return {};
    std::bitset<kMaxNumeros + 1> vistos;
    for (const uint8_t v : s.estado.ApuestasImportadas) vistos.set(v);
    for (int v = 1; v <= kMaxNumeros; ++v)
        if (vistos.test(v) && !e.numeros.test(v - 1))
            return u"the imported bets hold %1, which --numbers does not mark"_s.arg(v);
    return {};
}

QString AyudaFicheros() {
    return uR"AYUDA(
Setting files (read where they appear; options given after them override):
  --base FILE.xml  a BASE file: numbers, stars, filters with their switches and
                   settings, reduction options, star mode. A file with errors
                   is refused (exit 2) after its error list.
  --ascii FILE     start from the bets of an ASCII file, as "Desde fichero":
                   repeats removed, lexicographic order, the numbers and stars
                   found marked; the bets' own stars are not kept, the star
                   mode is "Secuential" (multiplier 1). The question about more
                   than two stars is answered Yes. Nothing imported: exit 2.
)AYUDA"_s;
}

VistaBase VistaDeEntrada(const EntradaCalculo& e, const FicherosCli& f) {
    VistaBase v;
    v.numeros = e.numeros;
    v.estrellas = e.estrellas;
    v.desdeFichero = e.desdeFichero;
    v.reduccion = e.reduccion;
    v.modoEstrellas = e.modoEstrellas;
    v.ficheroBASE = f.ficheroBASE;
    v.rutaASCII = f.rutaASCII;
    return v;
}

}  // namespace zorvandia::cli
