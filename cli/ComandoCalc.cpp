#include "cli/ComandoCalc.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <csignal>

#include "cli/ComandoFicheros.h"
#include "core/Formatos.h"
#include "engine/Optimizador.h"
#include "engine/Reduccion.h"
#include "files/ListadoApuestas.h"

namespace zorvandia::cli {

using namespace Qt::StringLiterals;

namespace {

std::atomic<bool> interrumpido{false};

extern "C" void AlInterrumpir(int) {
    interrumpido = true;
}

// The stop button of the command line: a number of cycles, a time, or Ctrl-C.
class ObservadorCli : public ObservadorReduccion {
  public:
    ObservadorCli(const OpcionesCalc& o, bool ciclos) {
        if (ciclos && !o.maxCiclos && !o.segundos)
            maxCiclos_ = 1;
        else if (o.maxCiclos)
            maxCiclos_ = static_cast<double>(*o.maxCiclos);
        if (o.segundos) segundos_ = *o.segundos;
        reloj_.start();
    }
    void CicloTerminado(double ciclos) override { ciclos_ = ciclos; }
    bool Detenido() override {
        if (interrumpido) return true;
        if (maxCiclos_ > 0 && ciclos_ >= maxCiclos_) return true;
        return segundos_ > 0 && reloj_.elapsed() >= segundos_ * 1000.0;
    }
    double ciclos() const { return ciclos_; }

  private:
    double maxCiclos_ = 0;
    double segundos_ = 0;
    double ciclos_ = 0;
    QElapsedTimer reloj_;
};

class VistaCli : public VistaCalculo {
  public:
    explicit VistaCli(const OpcionesCalc& o) : opciones_(o) {}
    int32_t EjecutarReduccion(Estado& estado, OpcionesReduccionTexto& texto) override {
        const AjustesReduccion ajustes = LeerAjustesReduccion(texto);
        ObservadorCli observador(opciones_, ajustes.CiclosActivados);
        const int32_t r = Reducir(estado, ajustes, observador);
        ciclos = observador.ciclos();
        return r;
    }
    double ciclos = 0;

  private:
    const OpcionesCalc& opciones_;
};

QJsonArray Marcas(const auto& marcas) {
    QJsonArray a;
    for (size_t i = 0; i < marcas.size(); ++i)
        if (marcas.test(i)) a.append(static_cast<int>(i + 1));
    return a;
}

QJsonObject Resumen(const SesionCalc& s, const ResultadoCalculo& r, double ciclos,
                    double segundos) {
    const auto& e = s.opciones.entrada;
    const int64_t mult = r.recuentos.multiplicador.value_or(0);
    const int64_t lineas = r.recuentos.reducidas.apuestas * mult;
    QJsonArray eliminadas;
    for (const auto& v : r.eliminadas) eliminadas.append(v ? QJsonValue(*v) : QJsonValue());
    return QJsonObject{
        {u"numbers"_s, Marcas(e.numeros)},
        {u"stars"_s, Marcas(e.estrellas)},
        {u"initial"_s, static_cast<qint64>(r.recuentos.iniciales.apuestas)},
        {u"conditioned"_s, static_cast<qint64>(r.recuentos.condicionadas.apuestas)},
        {u"reduced"_s, static_cast<qint64>(r.recuentos.reducidas.apuestas)},
        {u"multiplier"_s, static_cast<qint64>(mult)},
        {u"lines"_s, static_cast<qint64>(lineas)},
        {u"price"_s, static_cast<double>(lineas * kPrecioApuesta)},
        {u"eliminated"_s, eliminadas},
        {u"cycles"_s, ciclos},
        {u"seconds"_s, segundos},
    };
}

void EscribirLegible(QTextStream& out, const QJsonObject& j) {
    auto lista = [](const QJsonArray& a) {
        QStringList l;
        for (const auto& v : a) l.append(v.isNull() ? u"-"_s : QString::number(v.toInteger()));
        return l.join(u' ');
    };
    out << "numbers:     " << lista(j[u"numbers"_s].toArray()) << '\n'
        << "stars:       " << lista(j[u"stars"_s].toArray()) << '\n'
        << "initial:     " << j[u"initial"_s].toInteger() << '\n'
        << "conditioned: " << j[u"conditioned"_s].toInteger() << '\n'
        << "reduced:     " << j[u"reduced"_s].toInteger() << '\n'
        << "multiplier:  " << j[u"multiplier"_s].toInteger() << '\n'
        << "lines:       " << j[u"lines"_s].toInteger() << '\n'
        << "price:       " << QString::number(j[u"price"_s].toDouble(), 'f', 2) << " Euros\n"
        << "eliminated:  " << lista(j[u"eliminated"_s].toArray()) << '\n'
        << "cycles:      " << j[u"cycles"_s].toDouble() << '\n'
        << "seconds:     " << QString::number(j[u"seconds"_s].toDouble(), 'f', 3) << '\n';
    if (!j.contains(u"optimized"_s)) return;
    out << "optimized:   " << j[u"optimized"_s].toInteger() << '\n'
        << "optimized lines: " << j[u"optimized_lines"_s].toInteger() << '\n'
        << "optimized price: " << QString::number(j[u"optimized_price"_s].toDouble(), 'f', 2)
        << " Euros\n";
}

// Why --optimize cannot run on these options; empty when it can.
QString RechazoOptimizar(const OpcionesCalc& o) {
    if (!o.optimizar) return {};
    if (o.entrada.desdeFichero) return u"--optimize works on a calculation from zero"_s;
    if (!PuedeOptimizar(o.entrada.reduccion.tipo, false, 1))
        return u"--optimize needs a guarantee other than 5 (n): --type 1, 2 or 3"_s;
    return {};
}

// The stop of the optimizer on the command line: its time limit or Ctrl-C.
class ObservadorOptimizacionCli : public ObservadorReduccion {
  public:
    bool Detenido() override { return interrumpido; }
};

// Runs --optimize on the calculated final system; the bets it leaves (the
// reduced count when there was nothing to run). nullopt without --optimize.
std::optional<int64_t> OptimizarSesion(SesionCalc& sesion, const ResultadoCalculo& r) {
    const OpcionesCalc& o = sesion.opciones;
    if (!o.optimizar) return std::nullopt;
    const int64_t reducidas = r.recuentos.reducidas.apuestas;
    if (r.atajo || !PuedeOptimizar(o.entrada.reduccion.tipo, o.entrada.desdeFichero, reducidas))
        return reducidas;
    AjustesOptimizador ajustes;
    ajustes.TipoReduccion = o.entrada.reduccion.tipo;
    ajustes.segundos = *o.optimizar;
    ajustes.semilla = o.semilla;
    ObservadorOptimizacionCli observador;
    Aleatorio aleatorio;
    interrumpido = false;
    auto anterior = std::signal(SIGINT, AlInterrumpir);
    const auto resultado = OptimizarFinales(sesion.estado, ajustes, observador, o.entrada.estrellas,
                                            o.entrada.modoEstrellas, aleatorio);
    std::signal(SIGINT, anterior);
    return resultado ? static_cast<int64_t>(resultado->apuestas.size()) : reducidas;
}

}  // namespace

ResultadoCalculo CalcularSesion(SesionCalc& sesion, double& segundos, double& ciclos) {
    VistaCli vista(sesion.opciones);
    Aleatorio aleatorio;
    QElapsedTimer reloj;
    reloj.start();
    interrumpido = false;
    auto anterior = std::signal(SIGINT, AlInterrumpir);
    ResultadoCalculo r =
        Calcular(sesion.estado, sesion.opciones.entrada, sesion.plataforma, vista, aleatorio);
    std::signal(SIGINT, anterior);
    segundos = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
    ciclos = vista.ciclos;
    return r;
}

void SacarJson(QTextStream& out, const QJsonObject& j) {
    out << QJsonDocument(j).toJson(QJsonDocument::Compact) << '\n';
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

int EjecutarCalc(const QStringList& args, SesionCalc& sesion, QTextStream& out, QTextStream& err,
                 const LectorExtra& extra) {
    sesion.plataforma.alMostrar = [&err](const QString& texto, Icono) { err << texto << Qt::endl; };
    QString error = LeerOpcionesCalc(args, sesion, extra);
    if (error.isEmpty()) error = ImportadasFueraDeNumeros(sesion);
    if (!error.isEmpty()) {
        err << "zorvandia-cli calc: " << error << Qt::endl;
        return kSalidaRechazo;
    }
    if (sesion.opciones.ayuda) {
        out << AyudaCalc();
        return kSalidaBien;
    }
    if (const QString rechazo = RechazoOptimizar(sesion.opciones); !rechazo.isEmpty()) {
        err << "zorvandia-cli calc: " << rechazo << Qt::endl;
        return kSalidaRechazo;
    }
    double segundos = 0, ciclos = 0;
    const ResultadoCalculo r = CalcularSesion(sesion, segundos, ciclos);
    if (r.fin != FinCalculo::Hecho) return CodigoSalida(r.fin);
    const std::optional<int64_t> optimizadas = OptimizarSesion(sesion, r);
    if (!sesion.opciones.salida.isEmpty()) {
        QString motivo;
        // The listing of the window, streamed, with the LF line ends of the command line.
        if (!GuardarListadoApuestas(sesion.opciones.salida, sesion.estado.ApuestasFinales, true,
                                    motivo, FinLinea::LF)) {
            err << "zorvandia-cli calc: cannot write " << ValorLegible(sesion.opciones.salida, 200)
                << ": " << motivo << Qt::endl;
            return kSalidaFallo;
        }
    }
    QJsonObject j = Resumen(sesion, r, ciclos, segundos);
    if (optimizadas) {
        // The lines and price of the system --out holds, counted as "lines" is.
        const int64_t lineas = *optimizadas * r.recuentos.multiplicador.value_or(0);
        j.insert(u"optimized"_s, static_cast<qint64>(*optimizadas));
        j.insert(u"optimized_lines"_s, static_cast<qint64>(lineas));
        j.insert(u"optimized_price"_s, static_cast<double>(lineas * kPrecioApuesta));
    }
    if (sesion.opciones.json)
        SacarJson(out, j);
    else
        EscribirLegible(out, j);
    return kSalidaBien;
}

}  // namespace zorvandia::cli
