/*
 * Supplies calc's --base and --ascii options, each reading a file into the session where it
 * appears among the arguments, so that later options override what it set. Each read works on a
 * VistaBase copy of the current entry plus the file names, and copies it back only when the read
 * succeeds, so a failed read leaves the entry unchanged. ImportadasFueraDeNumeros then checks that
 * every imported number is marked by --numbers.
 */
#include "cli/ComandoFicheros.h"

#include <QFileInfo>

#include "core/Mensajes.h"
#include "core/Traduccion.h"
#include "files/DesdeFichero.h"
#include "files/LecturaBase.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

void CopiarAEntrada(const VistaBase& v, EntradaCalculo& e, FicherosCli& f) {
    // Assigning the VistaBase keeps only its EntradaCalculo part; the file names are copied into
    // FicherosCli separately.
    e = v;
    f.ficheroBASE = v.ficheroBASE;
    f.rutaASCII = v.rutaASCII;
}

QString LeerBase(const QString& ruta, VistaBase& vista, SesionCalc& s) {
    // The base is refused when AvisarLecturaBase rejects the load result, and the path is shown
    // through ValorLegible.
    if (!AvisarLecturaBase(CargarBase(ruta, vista, s.estado), s.estado.Idioma, s.plataforma))
        return En(s.estado.Idioma)
                   .translate("ComandoFicheros", "no se puede usar el fichero BASE ") +
               ValorLegible(ruta, 200);
    // Only the file name is kept, not the full path.
    vista.ficheroBASE = QFileInfo(ruta).fileName();
    return {};
}

QString Importar(const QString& ruta, VistaBase& vista, SesionCalc& s, FicherosCli& f) {
    ObservadorImportacion observador;
    // The view is marked as from-file before the import runs.
    vista.desdeFichero = true;
    // A file with more than two stars is taken, its stars going in sequence.
    const ResultadoDesdeFichero r = [&] {
        const RespuestaDecidida si(s.plataforma, Respuesta::Si);
        return ImportarSistemaPrincipal(ruta, s.estado, vista, f.contadores, s.plataforma,
                                        observador);
    }();
    if (r.importadas == 0)
        return En(s.estado.Idioma).translate("ComandoFicheros", "ninguna apuesta importada de ") +
               ValorLegible(ruta, 200);
    // With the origin from file the stars go sequentially, one pair a bet.
    vista.modoEstrellas = kEstrellasSecuencial;
    return {};
}

// Reads one of the files into the session, through the window's view of it.
std::function<QString(const QString&, Idioma)> LeerFichero(SesionCalc& s, FicherosCli& f,
                                                           bool base) {
    return [&s, &f, base](const QString& ruta, Idioma) {
        VistaBase vista = VistaDeEntrada(s.peticion.entrada, f);
        QString error = base ? LeerBase(ruta, vista, s) : Importar(ruta, vista, s, f);
        if (!error.isEmpty()) return error;
        // `baseLeida` stays true once any base has been read, even when a later --ascii follows.
        f.baseLeida = f.baseLeida || base;
        CopiarAEntrada(vista, s.peticion.entrada, f);
        return QString();
    };
}

}  // namespace

TablaOpciones OpcionesFicheros(SesionCalc& s, FicherosCli& f) {
    return {
        {u"--base"_s,
         u"FILE.xml"_s,
         {"ComandoFicheros",
          QT_TRANSLATE_NOOP(
              "ComandoFicheros",
              "un fichero BASE: números, estrellas, filtros, reducción; con errores se rechaza")},
         LeerFichero(s, f, true),
         false,
         Completar::Fichero},
        {u"--ascii"_s,
         u"FILE"_s,
         {"ComandoFicheros",
          QT_TRANSLATE_NOOP("ComandoFicheros",
                            "partir de las apuestas de un fichero ASCII, como \"Desde fichero\"")},
         LeerFichero(s, f, false),
         false,
         Completar::Fichero}};
}

QString ImportadasFueraDeNumeros(const SesionCalc& s) {
    const EntradaCalculo& e = s.peticion.entrada;
    if (!e.desdeFichero) return {};
    // The bitset is indexed by number value, and index 0 is unused. For example, an imported 23
    // with bit 22 of --numbers clear is refused, naming 23; when several numbers are unmarked, the
    // lowest is reported.
    std::bitset<kMaxNumeros + 1> vistos;
    for (const uint8_t v : s.estado.ApuestasImportadas) vistos.set(v);
    for (int v = 1; v <= kMaxNumeros; ++v)
        if (vistos.test(v) && !e.numeros.test(v - 1))
            return En(s.estado.Idioma)
                .translate("ComandoFicheros",
                           "las apuestas importadas tienen el %1, que --numbers no marca")
                .arg(v);
    return {};
}

VistaBase VistaDeEntrada(const EntradaCalculo& e, const FicherosCli& f) {
    VistaBase v;
    // This fills the EntradaCalculo part of the view from the entry; the file names come from `f`.
    static_cast<EntradaCalculo&>(v) = e;
    v.ficheroBASE = f.ficheroBASE;
    v.rutaASCII = f.rutaASCII;
    return v;
}

}  // namespace zorvandia::cli
