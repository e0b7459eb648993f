// Printing with slip models, read back from the PDF by the poppler tools: a
// user's model with twelve star boxes prints star 12 where it says, the same
// bet on 820 is refused with nothing printed, the calibration page of 820
// outlines every box of the slip with its rulers and margins, and the command line lists the
// models, prints with a user's one and refuses a bet its model cannot take.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Mensajes.h"
#include "core/PlataformaGrabadora.h"
#include "print/GeometriaBoleto.h"
#include "print/LogicaImprimir.h"
#include "print/ModelosUsuario.h"
#include "tests/apoyo/AyudaImpresion.h"
#include "tests/apoyo/AyudaPdf.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/EjecutarCli.h"
#include "tests/apoyo/TextoEsperado.h"

namespace zorvandia {
namespace {

using namespace Qt::StringLiterals;
using prueba::EjecutarCli;

constexpr double kPx = 0.1;  // 144 dpi: ten twips a pixel

class PlantillasPdf : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString falta = prueba::FaltanHerramientasPdf();
        if (!falta.isEmpty()) GTEST_SKIP() << falta.toStdString();
        ASSERT_TRUE(carpeta.isValid());
        prueba::AsegurarAplicacion();
        qputenv("XDG_DATA_HOME", carpeta.filePath(u"datos"_s).toUtf8());
        pdf = carpeta.filePath(u"salida.pdf"_s);
    }

    // The user's models of the command line (its program folder under
    // XDG_DATA_HOME).
    QString Modelos() const { return carpeta.filePath(u"datos/Kestrova/ZORVANDIA/modelos"_s); }

    // The fixture as the user's model `id`, with `estrellas` star boxes.
    QString ModeloUsuario(const QString& id, int estrellas) {
        const QString modelos = Modelos();
        QDir().mkpath(modelos);
        QByteArray bytes = prueba::Leer(prueba::Datos("modelo_doce_estrellas.json"));
        bytes.replace("\"count\": 12", "\"count\": " + QByteArray::number(estrellas));
        const QString ruta = modelos + u'/' + id + u".json"_s;
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return ruta;
    }

    // Slip 1 of the bets with the model, margins (500, 300), to `pdf`.
    bool Imprimir(const ModeloImpreso& modelo, const std::vector<uint8_t>& apuestas,
                  Idioma idioma) {
        LogicaImprimir logica(config, EntradaImprimir{kOrigenPrincipal, 1, &apuestas, {}, {}},
                              idioma, plataforma, u"https://www.kestrova.com/"_s);
        ValoresImprimir v = logica.ValoresIniciales();
        v.modelo = modelo;
        v.modo = ModoBoletos::Uno;
        v.margenIzquierdo = u"500"_s;
        v.margenSuperior = u"300"_s;
        RechazoTramo rechazo;
        return logica.Imprimir(v, DestinoPdf(pdf), rechazo);
    }

    double Tinta(const QImage& pagina, const QRect& caja, QPoint margen) const {
        return prueba::Tinta(pagina, caja.translated(margen), kPx);
    }

    QTemporaryDir carpeta;
    QString pdf;
    ConfiguracionImpresion config;
    PlataformaGrabadora plataforma;
};

TEST_F(PlantillasPdf, LaEstrella12SaleDondeDiceElModeloDelUsuario) {
    ModeloUsuario(u"doce"_s, 12);
    QString error;
    const auto modelo = BuscarModelo(u"doce"_s, Modelos(), Idioma::Ingles, error);
    ASSERT_TRUE(modelo) << error.toStdString();
    const auto apuestas = prueba::Apuestas({{1, 12, 23, 34, 50, 3, 12}});
    ASSERT_TRUE(Imprimir(*modelo, apuestas, Idioma::Ingles))
        << plataforma.Textos().join(u'\n').toStdString();
    ASSERT_EQ(prueba::PaginasPdf(pdf), 1);
    const QImage pagina = prueba::PaginaPdf(pdf, 1, 144);
    const QPoint margen(500, 300);
    // Hand-worked from the fixture: stars four a row from (600, 1600), 130
    // across and 240 down; numbers ten a row from (600, 100).
    EXPECT_GT(Tinta(pagina, {990, 2080, 120, 200}, margen), 0.05);  // star 12
    EXPECT_GT(Tinta(pagina, {860, 1600, 120, 200}, margen), 0.05);  // star 3
    EXPECT_GT(Tinta(pagina, {600, 100, 120, 200}, margen), 0.05);   // number 1
    EXPECT_GT(Tinta(pagina, {730, 340, 120, 200}, margen), 0.05);   // number 12
    for (int s = 1; s <= 12; ++s) {
        const bool cruz = s == 3 || s == 12;
        EXPECT_EQ(Tinta(pagina, *(*modelo)->CajaEstrella(1, s), margen) > 0.05, cruz) << s;
        EXPECT_LT(Tinta(pagina, *(*modelo)->CajaEstrella(2, s), margen), 0.01) << s;
    }
    for (int n = 1; n <= 50; ++n) {
        const bool cruz = n == 1 || n == 12 || n == 23 || n == 34 || n == 50;
        EXPECT_EQ(Tinta(pagina, *(*modelo)->CajaNumero(1, n), margen) > 0.05, cruz) << n;
    }
    EXPECT_GT(Tinta(pagina, {100, 200, 80, 240}, margen), 0.9);  // the inked reader mark
    EXPECT_LT(Tinta(pagina, {100, 600, 80, 240}, margen), 0.01);
    EXPECT_TRUE(prueba::TextoPdf(pdf).contains(u"P-12"_s));
}

TEST_F(PlantillasPdf, LaMismaApuestaEn820SeRechazaSinImprimir) {
    const auto apuestas = prueba::Apuestas({{1, 12, 23, 34, 50, 3, 12}});
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        plataforma.mensajes.clear();
        EXPECT_FALSE(Imprimir(ModeloBoleto::Sorteo820, apuestas, idioma));
        ASSERT_EQ(plataforma.mensajes.size(), 1);
        EXPECT_EQ(plataforma.mensajes[0].icono, Icono::Error);
        EXPECT_EQ(plataforma.mensajes[0].texto,
                  prueba::Esperado(
                      idioma,
                      u"La apuesta 1 tiene la estrella 12 y el modelo de boleto 820 no tiene "
                      u"casilla para ella."_s,
                      u"Bet 1 has star 12 and slip model 820 has no box for it."_s));
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// A box outlined: ink on each of its four sides and, for a box that holds no
// other, none inside.
void CajaDibujada(const QImage& pagina, const QRect& caja, QPoint margen, bool vacia = true) {
    const QRect r = caja.translated(margen);
    const int dx = std::min(30, r.width() / 4), dy = std::min(30, r.height() / 4);
    const QRect lados[] = {
        {r.left() + dx, r.top() - 20, r.width() - 2 * dx, 40},
        {r.left() + dx, r.bottom() - 20, r.width() - 2 * dx, 40},
        {r.left() - 20, r.top() + dy, 40, r.height() - 2 * dy},
        {r.right() - 20, r.top() + dy, 40, r.height() - 2 * dy},
    };
    for (const QRect& lado : lados)
        EXPECT_GT(prueba::Tinta(pagina, lado, kPx), 0.3)
            << caja.x() << "," << caja.y() << " " << lado.x() << "," << lado.y();
    if (vacia) {
        EXPECT_LT(prueba::Tinta(pagina, r.adjusted(40, 40, -40, -40), kPx), 0.01)
            << caja.x() << "," << caja.y();
    }
}

TEST_F(PlantillasPdf, LaPaginaDeCalibracionDel820DibujaCadaCaja) {
    const auto s = EjecutarCli({u"print"_s, u"--calibration"_s, u"--model"_s, u"820"_s, u"--pdf"_s,
                                pdf, u"--left"_s, u"400"_s, u"--top"_s, u"700"_s, u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_TRUE(prueba::Json(s)[u"calibration"_s].toBool());
    ASSERT_EQ(prueba::PaginasPdf(pdf), 1);
    const QImage pagina = prueba::PaginaPdf(pdf, 1, 144);
    const QPoint margen(400, 700);
    for (int bloque = 1; bloque <= 5; ++bloque) {
        for (int n = 1; n <= 50; ++n) CajaDibujada(pagina, RectanguloNumero(bloque, n), margen);
        for (int e = 1; e <= 11; ++e) CajaDibujada(pagina, RectanguloEstrella(bloque, e), margen);
    }
    for (int k = 1; k <= kMarcasLector; ++k) CajaDibujada(pagina, RectanguloMarcaLector(k), margen);
    for (const QRect& caja :
         {CuadradoIzquierdo(), CuadradoDerecho(), RectanguloCabeceraNombre(),
          RectanguloCabeceraBoleto(), RectanguloCabeceraWeb(), RectanguloCabeceraModelo()})
        CajaDibujada(pagina, caja, margen);
    CajaDibujada(pagina, QRect(0, 0, kAnchoBoleto, kAltoBoleto), margen, false);  // the slip

    // The page names the model and the margins used, and carries a 10 cm
    // ruler across and one down from the origin: their 10 cm ticks are
    // inked, nothing lies past them.
    const QString texto = prueba::TextoPdf(pdf);
    EXPECT_TRUE(texto.contains(u"Calibración: España: Un sorteo 820"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Margen izquierdo: 400 twips = 7.1 mm"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Margen superior: 700 twips = 12.3 mm"_s)) << texto.toStdString();
    const int diezCm = qRound(100 * kTwipsPorMm);
    EXPECT_GT(prueba::Tinta(pagina, QRect(diezCm - 20, 30, 40, 130), kPx), 0.3);
    EXPECT_GT(prueba::Tinta(pagina, QRect(30, diezCm - 20, 130, 40), kPx), 0.3);
    EXPECT_LT(prueba::Tinta(pagina, QRect(diezCm + 400, 0, 300, 150), kPx), 0.01);
    EXPECT_LT(prueba::Tinta(pagina, QRect(0, diezCm + 400, 150, 300), kPx), 0.01);
}

TEST_F(PlantillasPdf, LaLineaDeOrdenesListaUsaYRechaza) {
    ModeloUsuario(u"diez"_s, 10);
    ModeloUsuario(u"830"_s, 12);  // a built-in model's name: refused
    const QString apuestas = prueba::Escribir(carpeta, u"apuestas.txt"_s,
                                              "01 02 03 04 05 06 07\r\n"
                                              "10 20 30 40 50 01 11\r\n");
    auto s = EjecutarCli({u"print"_s, u"--list-models"_s, u"--lang"_s, u"en"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out,
              u"820  España: Un sorteo 820\n830  España: M+V 830\n"
              u"diez  Prueba: doce estrellas\n"_s);
    EXPECT_TRUE(s.err.contains(u"830.json': the name must be"_s)) << s.err.toStdString();

    // Bet 1 fits the ten star boxes; bet 2's star 11 does not.
    s = EjecutarCli({u"print"_s, u"--bets"_s, apuestas, u"--pdf"_s, pdf, u"--model"_s, u"diez"_s,
                     u"--lang"_s, u"en"_s});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.contains(u"Bet 2 has star 11 and slip model diez has no box for it."_s))
        << s.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));

    s = EjecutarCli({u"print"_s, u"--bets"_s, apuestas, u"--pdf"_s, pdf, u"--model"_s, u"diez"_s,
                     u"--slip"_s, u"1"_s, u"--per-slip"_s, u"1"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QImage pagina = prueba::PaginaPdf(pdf, 1, 144);
    // Stars 6 and 7: the second and third of the second row, at the default
    // margins.
    for (const QRect& estrella : {QRect(730, 1840, 120, 200), QRect(860, 1840, 120, 200)})
        EXPECT_GT(prueba::Tinta(pagina, estrella.translated(1000, 1000), kPx), 0.05);

    s = EjecutarCli({u"print"_s, u"--bets"_s, apuestas, u"--pdf"_s, pdf, u"--model"_s, u"nada"_s});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.err.contains(u"--model: valor no válido: nada"_s)) << s.err.toStdString();
}

}  // namespace
}  // namespace zorvandia
