// The main window's controllers against a recording view instead of the
// window: the files controller takes the generator's bets as the imported
// system, switching a view from zero to "from file" first, and tells the view
// each step of the import in order.
#include <gtest/gtest.h>

#include <QStandardPaths>

#include "core/PlataformaGrabadora.h"
#include "ui/ventanas/ControladorFicheros.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// Shows nothing: keeps what a window would show and lists the displays called.
class VistaGrabadora : public VistaForm1 {
  public:
    VistaBase vista;
    Recuentos recuentos;
    QStringList llamadas;

    QWidget* Ventana() override { return nullptr; }
    MarcasNumeros MarcasDeNumeros() const override { return vista.numeros; }
    MarcasEstrellas MarcasDeEstrellas() const override { return vista.estrellas; }
    bool DesdeFichero() const override { return vista.desdeFichero; }
    EntradaCalculo LeerEntrada() const override { return {}; }
    VistaBase LeerVista() const override { return vista; }
    Recuentos RecuentosMostrados() const override { return recuentos; }
    QString TipoCombinacion() const override { return {}; }
    void Deshabilitar() override { llamadas << u"Deshabilitar"_s; }
    void Habilitar() override { llamadas << u"Habilitar"_s; }
    void MostrarEspera(bool visible) override {
        llamadas << (visible ? u"Espera"_s : u"FinEspera"_s);
    }
    void MostrarRecuentos(const Recuentos&, const EliminadasMostradas&) override {
        llamadas << u"Recuentos"_s;
    }
    int32_t EjecutarReduccion(Estado&, OpcionesReduccionTexto&) override {
        llamadas << u"Reduccion"_s;
        return 0;
    }
    void FijarReducidas(int64_t) override { llamadas << u"Reducidas"_s; }
    void RefrescarTitulo() override { llamadas << u"Titulo"_s; }
    void MostrarVista(const VistaBase& v) override {
        vista = v;
        llamadas << u"Vista"_s;
    }
    void MostrarBaseAbierta(const VistaBase& v) override {
        vista = v;
        llamadas << u"BaseAbierta"_s;
    }
    void MostrarRecientes(const QStringList&) override { llamadas << u"Recientes"_s; }
    void PasarAOrigenFichero() override {
        vista.desdeFichero = true;
        llamadas << u"AOrigenFichero"_s;
    }
    void EmpezarImportacion(const VistaBase&) override { llamadas << u"Empezar"_s; }
    void MostrarImportadasHastaAhora(int32_t apuestas) override {
        llamadas << u"Leidas "_s + QString::number(apuestas);
    }
    void MostrarRecuentosImportados(const Recuentos& r) override {
        recuentos = r;
        llamadas << u"Importadas"_s;
    }
};

}  // namespace

// Each case: the origin on view before the generator's bets are sent.
TEST(ControladorFicheros, GeneradasComoSistemaImportado) {
    QStandardPaths::setTestModeEnabled(true);
    for (const bool desdeFichero : {false, true}) {
        SCOPED_TRACE(desdeFichero ? "desde fichero" : "desde cero");
        Estado estado;
        PlataformaGrabadora plataforma;
        DialogosFichero dialogos;
        const QLocale locale(QLocale::Spanish, QLocale::Spain);
        VistaGrabadora vista;
        vista.vista.desdeFichero = desdeFichero;
        vista.vista.numeros.set(0);  // a mark from zero, cleared by the import
        ControladorFicheros ficheros(vista, {estado, plataforma, dialogos, locale});

        const std::vector<uint8_t> apuestas{1, 2, 3, 4, 5, 1, 2, 1, 2, 3, 4, 6, 1, 2};
        ASSERT_TRUE(ficheros.ImportarGeneradas(apuestas));

        EXPECT_TRUE(plataforma.mensajes.isEmpty());
        EXPECT_EQ(estado.NumApuestasImportadas, 2);
        EXPECT_TRUE(vista.vista.desdeFichero);
        EXPECT_EQ(vista.vista.ficheroASCII, u"ZORVAN_GENERADAS.txt"_s);
        EXPECT_EQ(vista.vista.numeros.to_ullong(), 0x3Full);  // 1..6 from the bets
        EXPECT_EQ(vista.vista.estrellas.to_ullong(), 0x3ull);
        EXPECT_EQ(vista.recuentos.iniciales.apuestas, 2);
        EXPECT_EQ(vista.recuentos.condicionadas.apuestas, 2);
        EXPECT_EQ(vista.recuentos.reducidas.apuestas, 0);
        // From zero the origin changes first, without a question; then the
        // import's steps, ending with the view and its counts.
        ASSERT_FALSE(vista.llamadas.isEmpty());
        EXPECT_EQ(vista.llamadas.first(), desdeFichero ? u"Empezar"_s : u"AOrigenFichero"_s);
        EXPECT_EQ(vista.llamadas.count(u"AOrigenFichero"_s), desdeFichero ? 0 : 1);
        const QStringList final{u"Vista"_s, u"FinEspera"_s, u"Habilitar"_s, u"Vista"_s,
                                u"Importadas"_s};
        EXPECT_EQ(vista.llamadas.mid(vista.llamadas.size() - final.size()), final);
        EXPECT_LT(vista.llamadas.indexOf(u"Empezar"_s), vista.llamadas.indexOf(u"Habilitar"_s));
    }
}
