#include "cli/ComandoCalc.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

#include "cli/ObservadoresCalc.h"
#include "core/Formatos.h"
#include "engine/Optimizador.h"
#include "engine/Reduccion.h"
#include "files/ListadoApuestas.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

class VistaCli : public VistaCalculo {
  public:
    VistaCli(const PeticionCalc& p, LineaProgreso* progreso, int16_t idioma)
        : peticion_(p), progreso_(progreso), idioma_(idioma) {}
    int32_t EjecutarReduccion(Estado& estado, OpcionesReduccionTexto& texto) override {
        const AjustesReduccion ajustes = LeerAjustesReduccion(texto);
        ObservadorCiclos observador(peticion_, ajustes.CiclosActivados, progreso_, idioma_);
        const int32_t r = Reducir(estado, ajustes, observador);
        ciclos = observador.ciclos();
        return r;
    }
    double ciclos = 0;

  private:
    const PeticionCalc& peticion_;
    LineaProgreso* progreso_;
    int16_t idioma_;
};

// A number of seconds in (0, maximo]: NaN would turn a limit off and infinity
// never ends it.
std::function<QString(const QString&, int16_t)> Segundos(std::optional<double>& destino,
                                                         double maximo) {
    return [&destino, maximo](const QString& v, int16_t idioma) {
        bool ok = false;
        const double s = v.toDouble(&ok);
        if (!ok || !std::isfinite(s)) return ValorNoValido(v, idioma);
        if (s <= 0 || s > maximo)
            return ValorLegible(v) +
                   Texto(idioma, u" está fuera de (0, %1]"_s, u" is outside (0, %1]"_s)
                       .arg(QString::number(maximo, 'f', 0));
        destino = s;
        return QString();
    };
}

// --percent P or --bets K: the value and which of the two aims the reduction.
std::function<QString(const QString&, int16_t)> Meta(OpcionesReduccionTexto& r, bool apuestas) {
    return [&r, apuestas](const QString& v, int16_t idioma) {
        long long n = 0;
        QString error = LeerEntero(v, apuestas ? 1 : 0, apuestas ? 2118760 : 100, n, idioma);
        if (!error.isEmpty()) return error;
        (apuestas ? r.nColumnas : r.porcentaje) = QString::number(n);
        r.modoNumApuestas = apuestas;
        return QString();
    };
}

QJsonArray Marcadas(const auto& marcas) {
    QJsonArray a;
    for (size_t i = 0; i < marcas.size(); ++i)
        if (marcas.test(i)) a.append(static_cast<int>(i + 1));
    return a;
}

QJsonObject Resumen(const SesionCalc& s, const ResultadoCalculo& r, double ciclos,
                    double segundos) {
    const auto& e = s.peticion.entrada;
    const int64_t mult = r.recuentos.multiplicador.value_or(0);
    const int64_t lineas = r.recuentos.reducidas.apuestas * mult;
    QJsonArray eliminadas;  // the active filters only
    for (size_t f = 0; f < r.eliminadas.size(); ++f)
        if (r.eliminadas[f])
            eliminadas.append(
                QJsonObject{{u"filter"_s, static_cast<int>(f)}, {u"count"_s, *r.eliminadas[f]}});
    return QJsonObject{
        {u"numbers"_s, Marcadas(e.numeros)},
        {u"stars"_s, Marcadas(e.estrellas)},
        {u"initial_count"_s, static_cast<qint64>(r.recuentos.iniciales.apuestas)},
        {u"conditioned_count"_s, static_cast<qint64>(r.recuentos.condicionadas.apuestas)},
        {u"reduced_count"_s, static_cast<qint64>(r.recuentos.reducidas.apuestas)},
        {u"multiplier"_s, static_cast<qint64>(mult)},
        {u"lines_count"_s, static_cast<qint64>(lineas)},
        {u"price"_s, static_cast<double>(lineas * kPrecioApuesta)},
        {u"eliminated"_s, eliminadas},
        {u"cycles_count"_s, ciclos},
        {u"seconds"_s, segundos},
    };
}

void EscribirLegible(Contexto& c, const QJsonObject& j) {
    auto lista = [](const QJsonArray& a) {
        QStringList l;
        for (const auto& v : a)
            l.append(v.isObject() ? QString::number(v[u"filter"_s].toInt()) + u':' +
                                        QString::number(v[u"count"_s].toInteger())
                                  : QString::number(v.toInteger()));
        return l.join(u' ');
    };
    const auto linea = [&c](const QString& es, const QString& en, const QString& valor) {
        c.out << (c.T(es, en) + u':').leftJustified(14) << valor << '\n';
    };
    const auto n = [&j](const QString& clave) { return QString::number(j[clave].toInteger()); };
    linea(u"números"_s, u"numbers"_s, lista(j[u"numbers"_s].toArray()));
    linea(u"estrellas"_s, u"stars"_s, lista(j[u"stars"_s].toArray()));
    linea(u"iniciales"_s, u"initial"_s, n(u"initial_count"_s));
    linea(u"condicionadas"_s, u"conditioned"_s, n(u"conditioned_count"_s));
    linea(u"reducidas"_s, u"reduced"_s, n(u"reduced_count"_s));
    linea(u"multiplicador"_s, u"multiplier"_s, n(u"multiplier"_s));
    linea(u"líneas"_s, u"lines"_s, n(u"lines_count"_s));
    linea(u"precio"_s, u"price"_s, QString::number(j[u"price"_s].toDouble(), 'f', 2) + u" Euros"_s);
    linea(u"eliminadas"_s, u"eliminated"_s, lista(j[u"eliminated"_s].toArray()));
    linea(u"ciclos"_s, u"cycles"_s, QString::number(j[u"cycles_count"_s].toDouble()));
    linea(u"segundos"_s, u"seconds"_s, QString::number(j[u"seconds"_s].toDouble(), 'f', 3));
    if (!j.contains(u"optimized_count"_s)) return;
    linea(u"optimizadas"_s, u"optimized"_s, n(u"optimized_count"_s));
    linea(u"líneas opt."_s, u"opt. lines"_s, n(u"optimized_lines_count"_s));
}

// Why --optimize cannot run on these options; empty when it can.
QString RechazoOptimizar(const PeticionCalc& p, int16_t idioma) {
    if (!p.optimizar)
        return p.movimientos ? Texto(idioma, u"--moves va con --optimize"_s,
                                     u"--moves goes with --optimize"_s)
                             : QString();
    if (p.entrada.desdeFichero)
        return Texto(idioma, u"--optimize trabaja sobre un cálculo desde cero"_s,
                     u"--optimize works on a calculation from zero"_s);
    if (!PuedeOptimizar(p.entrada.reduccion.tipo, false, 1))
        return Texto(idioma,
                     u"--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3"_s,
                     u"--optimize needs a guarantee other than 5 (n): --type 1, 2 or 3"_s);
    return {};
}

// Runs --optimize on the calculated final system; the bets it leaves (the
// reduced count when there was nothing to run). nullopt without --optimize.
std::optional<int64_t> OptimizarSesion(SesionCalc& sesion, const ResultadoCalculo& r,
                                       LineaProgreso& progreso, int16_t idioma) {
    const PeticionCalc& p = sesion.peticion;
    if (!p.optimizar) return std::nullopt;
    const int64_t reducidas = r.recuentos.reducidas.apuestas;
    if (r.atajo || !PuedeOptimizar(p.entrada.reduccion.tipo, p.entrada.desdeFichero, reducidas))
        return reducidas;
    AjustesOptimizador ajustes;
    ajustes.TipoReduccion = p.entrada.reduccion.tipo;
    ajustes.segundos = *p.optimizar;
    ajustes.maxMovimientos = p.movimientos.value_or(0);
    ajustes.semilla = p.semilla;
    ObservadorOptimizacion observador(*p.optimizar, progreso.activa() ? &progreso : nullptr,
                                      idioma);
    Aleatorio aleatorio;
    InterrupcionCtrlC ctrlC;
    const auto resultado = OptimizarFinales(sesion.estado, ajustes, observador, p.entrada.estrellas,
                                            p.entrada.modoEstrellas, aleatorio);
    progreso.Borrar();
    return resultado ? static_cast<int64_t>(resultado->apuestas.size()) : reducidas;
}

int EjecutarCalc(const QStringList& args, Contexto& c) {
    SesionCalc sesion;
    FicherosCli ficheros;
    sesion.estado.Idioma = c.idioma();
    c.Conectar(sesion.plataforma);
    if (const auto fin = Leer(args, TablaCalc(sesion, ficheros), c)) return *fin;
    sesion.estado.Idioma = c.idioma();
    const PeticionCalc& p = sesion.peticion;
    QString rechazo = ImportadasFueraDeNumeros(sesion);
    if (rechazo.isEmpty()) rechazo = RechazoOptimizar(p, c.idioma());
    if (!rechazo.isEmpty()) return c.Error(rechazo);
    LineaProgreso progreso(c);
    double segundos = 0, ciclos = 0;
    const ResultadoCalculo r = CalcularSesion(sesion, segundos, ciclos, &progreso);
    if (r.fin != FinCalculo::Hecho) return CodigoSalida(r.fin);
    const std::optional<int64_t> optimizadas = OptimizarSesion(sesion, r, progreso, c.idioma());
    QString motivo;
    if (!p.salida.isEmpty() &&
        !GuardarListadoApuestas(p.salida, sesion.estado.ApuestasFinales, true, motivo))
        return c.NoEscrito(p.salida, motivo);
    QJsonObject j = Resumen(sesion, r, ciclos, segundos);
    if (optimizadas) {
        const auto lineas =
            static_cast<qint64>(sesion.estado.ApuestasFinales.size() / kAnchoApuestaFinal);
        j.insert(u"optimized_count"_s, static_cast<qint64>(*optimizadas));
        j.insert(u"optimized_lines_count"_s, lineas);
        j.insert(u"optimized_price"_s, static_cast<double>(lineas * kPrecioApuesta));
    }
    if (c.comunes.json)
        c.Json(j);
    else
        EscribirLegible(c, j);
    return kSalidaBien;
}

}  // namespace

TablaOpciones TablaCalc(SesionCalc& s, FicherosCli& f) {
    PeticionCalc& p = s.peticion;
    EntradaCalculo& e = p.entrada;
    TablaOpciones t{
        {u"--numbers"_s,
         u"LIST"_s,
         {u"números marcados, p. ej. 1-10,15,20 (1..50)"_s,
          u"marked numbers, e.g. 1-10,15,20 (1..50)"_s},
         Marcas(e.numeros)},
        {u"--stars"_s,
         u"LIST"_s,
         {u"estrellas marcadas (1..11)"_s, u"marked stars (1..11)"_s},
         Marcas(e.estrellas)},
        {u"--type"_s,
         u"T"_s,
         {u"garantía: 0 \"5 (n)\", 1 \"4 (n-1)\", 2 \"3 (n-2)\", 3 \"2 (n-3)\""_s,
          u"guarantee: 0 \"5 (n)\", 1 \"4 (n-1)\", 2 \"3 (n-2)\", 3 \"2 (n-3)\""_s},
         Entero(e.reduccion.tipo, 0, 3)},
        {u"--percent"_s,
         u"P"_s,
         {u"cubrir el P % de las candidatas (por defecto 100)"_s,
          u"cover P % of the candidates (default 100)"_s},
         Meta(e.reduccion, false)},
        {u"--bets"_s,
         u"K"_s,
         {u"apuntar a K apuestas en vez de un porcentaje"_s,
          u"aim at K bets instead of a percentage"_s},
         Meta(e.reduccion, true)},
        {u"--cycles"_s,
         {},
         {u"repetir la búsqueda con nuevos órdenes (por defecto)"_s,
          u"repeat the search with new orders (default)"_s},
         Bandera(e.reduccion.ciclos, true)},
        {u"--no-cycles"_s,
         {},
         {u"una sola pasada"_s, u"one pass only"_s},
         Bandera(e.reduccion.ciclos, false)},
        {u"--random"_s,
         {},
         {u"órdenes de los ciclos según el reloj"_s, u"orders of the cycles from the clock"_s},
         Bandera(e.reduccion.aleatorio, true)},
        {u"--star-mode"_s,
         u"M"_s,
         {u"estrellas: 0 \"2 (n)\", 1 \"1 (n-1)\", 2 \"Al azar\", 3 \"Secuencial\""_s,
          u"stars: 0 \"2 (n)\", 1 \"1 (n-1)\", 2 \"Random\", 3 \"Secuential\""_s},
         Entero(e.modoEstrellas, 0, 3)},
        {u"--max-cycles"_s,
         u"C"_s,
         {u"con ciclos: parar tras C ciclos (1 sin --seconds)"_s,
          u"with cycles: stop after C cycles (1 without --seconds)"_s},
         Entero(p.maxCiclos, 1, 1'000'000'000)},
        {u"--seconds"_s,
         u"S"_s,
         {u"con ciclos: parar tras S segundos"_s, u"with cycles: stop after S seconds"_s},
         Segundos(p.segundos, 1e9)},
        {u"--optimize"_s,
         u"S"_s,
         {u"después buscar S segundos un sistema menor (garantías 1..3)"_s,
          u"then search S seconds for a smaller system (guarantees 1..3)"_s},
         Segundos(p.optimizar, 86400)},
        {u"--moves"_s,
         u"N"_s,
         {u"con --optimize: parar tras N movimientos"_s, u"with --optimize: stop after N moves"_s},
         Entero(p.movimientos, 1, 1'000'000'000'000LL)},
        {u"--seed"_s,
         u"X"_s,
         {u"semilla de la optimización (por defecto 1234)"_s,
          u"seed of the optimization (default 1234)"_s},
         Entero(p.semilla, 0, 0xFFFFFFFFLL)},
        Fichero(u"--out"_s, p.salida,
                {u"escribir las apuestas finales, una por línea"_s,
                 u"write the final bets, one a line"_s}),
    };
    for (Opcion& o : OpcionesFicheros(s, f)) t.push_back(std::move(o));
    return t;
}

ResultadoCalculo CalcularSesion(SesionCalc& sesion, double& segundos, double& ciclos,
                                LineaProgreso* progreso) {
    const bool conLinea = progreso && progreso->activa();
    VistaCli vista(sesion.peticion, conLinea ? progreso : nullptr, sesion.estado.Idioma);
    if (conLinea)
        sesion.plataforma.alProgreso = [progreso](const QString& t) { progreso->Mostrar(t); };
    Aleatorio aleatorio;
    QElapsedTimer reloj;
    reloj.start();
    InterrupcionCtrlC ctrlC;
    ResultadoCalculo r =
        Calcular(sesion.estado, sesion.peticion.entrada, sesion.plataforma, vista, aleatorio);
    sesion.plataforma.alProgreso = {};
    if (progreso) progreso->Borrar();
    segundos = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
    ciclos = vista.ciclos;
    return r;
}

int CodigoSalida(FinCalculo fin) {
    switch (fin) {
        case FinCalculo::Hecho:
            return kSalidaBien;
        case FinCalculo::Fallo:
            return kSalidaFallo;
        default:
            return kSalidaRechazo;
    }
}

Subcomando SubcomandoCalc() {
    return {u"calc"_s,
            {},
            {},
            {u"un cálculo: combinar, filtrar, reducir y poner estrellas"_s,
             u"one calculation: combine, filter, reduce and give stars"_s},
            {u"Forma todas las combinaciones de 5 de los números marcados, aplica los filtros "
             u"activos, reduce con la garantía elegida y da a cada apuesta sus estrellas. "
             u"Los ficheros --base y --ascii se leen donde aparecen: las opciones posteriores "
             u"mandan. Ctrl-C detiene los ciclos y la optimización y conserva lo mejor."_s,
             u"Builds every 5-number combination of the marked numbers, runs the active "
             u"filters, reduces under the chosen guarantee and gives every bet its stars. "
             u"The files of --base and --ascii are read where they appear: later options "
             u"override them. Ctrl-C stops the cycles and the optimization, keeping the best."_s},
            [] {
                static SesionCalc s;
                static FicherosCli f;
                return TablaCalc(s, f);
            },
            EjecutarCalc};
}

}  // namespace zorvandia::cli
