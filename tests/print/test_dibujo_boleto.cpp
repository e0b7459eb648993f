// The slip renderer drawn into an image at 144 dpi (ten twips a pixel): the
// crosses, reader marks, squares and header are found at their positions.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "print/DibujoBoleto.h"
#include "tests/apoyo/AyudaImpresion.h"

namespace zorvandia {
namespace {

using namespace Qt::StringLiterals;
using prueba::Tinta;

// 1440 twips make an inch, so at 144 dpi one pixel is ten twips and one twip is 0.1 pixel.
constexpr double kPx = 0.1;            // pixels a twip at 144 dpi
// The origin is in twips; at kPx it falls on pixel (60, 60).
const QPoint kOrigenPagina(600, 600);  // where the page origin lies in the image

struct CasoDibujo {
    const char* nombre;
    ModeloBoleto modelo;
    bool cabecera, marcas, estrellas;
    // The margin is in twips and is added to the page origin when the slip is placed.
    QPoint margen;
};

void PrintTo(const CasoDibujo& c, std::ostream* os) {
    *os << c.nombre;
}

// Draws slip 2 of 7 with the bets; the image is grey so that the slip's own
// white shows.
QImage Dibujar(const CasoDibujo& c, const std::vector<uint8_t>& apuestas) {
    prueba::AsegurarAplicacion();
    // 1100 x 600 pixels cover 11000 x 6000 twips, enough for the slip plus the origin offset and
    // the test margins.
    QImage imagen(1100, 600, QImage::Format_RGB32);
    // 144 dots an inch divided by 0.0254 metres an inch is about 5669.3 dots a metre.
    imagen.setDotsPerMeterX(5669);  // 144 dpi
    imagen.setDotsPerMeterY(5669);
    imagen.fill(QColor(128, 128, 128));
    QPainter pintor(&imagen);
    UnidadesTwips(pintor);
    // kOrigenPagina is in twips, so the translate comes after the change of units, and En() adds
    // the same offset when it checks.
    pintor.translate(kOrigenPagina);
    AspectoBoleto aspecto{
        c.modelo, c.cabecera, c.marcas, c.estrellas, u"Prueba"_s, u"https://www.kestrova.com/"_s,
        7};
    // This draws slip 2 of the 7 given in the aspect, using the margin of the case.
    DibujarBoleto(pintor, c.margen, aspecto, 2, apuestas);
    return imagen;
}

// This turns a box in slip coordinates into image twips by adding the page origin and the margin.
QRect En(QRect r, QPoint margen) {
    return r.translated(kOrigenPagina + margen);
}

bool Contiene(const uint8_t* desde, int n, int valor) {
    return std::find(desde, desde + n, valor) != desde + n;
}

class DibujoBoleto : public ::testing::TestWithParam<CasoDibujo> {};

TEST_P(DibujoBoleto, CadaMarcaEstaEnSuSitio) {
    const CasoDibujo& c = GetParam();
    const auto apuestas = prueba::Apuestas(
        {{1, 9, 10, 46, 50, 1, 11}, {2, 18, 27, 36, 45, 4, 5}, {3, 4, 5, 6, 7, 8, 9}});
    const QImage imagen = Dibujar(c, apuestas);

    for (int bloque = 1; bloque <= 5; ++bloque) {
        // Each bet is 7 bytes, five numbers then two stars, so block b reads from offset (b - 1) *
        // 7. Blocks 4 and 5 get no bet, and none of their boxes may carry ink.
        const uint8_t* apuesta = bloque <= 3 ? apuestas.data() + (bloque - 1) * 7 : nullptr;
        for (int n = 1; n <= 50; ++n) {
            const bool cruz = apuesta && Contiene(apuesta, 5, n);
            const double tinta = Tinta(imagen, En(RectanguloNumero(bloque, n), c.margen), kPx);
            EXPECT_EQ(tinta > 0.05, cruz) << "block " << bloque << " number " << n;
        }
        for (int s = 1; s <= 11; ++s) {
            // Star boxes are expected to carry ink only when stars are drawn; with estrellas false
            // even a bet's stars leave their boxes blank.
            const bool cruz = c.estrellas && apuesta && Contiene(apuesta + 5, 2, s);
            const double tinta = Tinta(imagen, En(RectanguloEstrella(bloque, s), c.margen), kPx);
            EXPECT_EQ(tinta > 0.05, cruz) << "block " << bloque << " star " << s;
        }
    }
    const auto marcas = MarcasLectorDeModelo(c.modelo);
    // A listed reader mark must be above 0.9 ink and any other below 0.01, with nothing allowed in
    // between. With marcas false, no mark is drawn at all.
    for (int k = 1; k <= kMarcasLector; ++k) {
        const bool llena = c.marcas && std::find(marcas.begin(), marcas.end(), k) != marcas.end();
        EXPECT_EQ(Tinta(imagen, En(RectanguloMarcaLector(k), c.margen), kPx) > 0.9, llena)
            << "reader mark " << k;
        EXPECT_EQ(Tinta(imagen, En(RectanguloMarcaLector(k), c.margen), kPx) < 0.01, !llena);
    }
    // The two corner squares are filled exactly when reader marks are drawn.
    for (const QRect& cuadrado : {CuadradoIzquierdo(), CuadradoDerecho()})
        EXPECT_EQ(Tinta(imagen, En(cuadrado, c.margen), kPx) > 0.9, c.marcas);
    // The header boxes hold some ink, meaning text, only when the header is drawn.
    for (const QRect& caja : {RectanguloCabeceraNombre(), RectanguloCabeceraBoleto(),
                              RectanguloCabeceraWeb(), RectanguloCabeceraModelo()})
        EXPECT_EQ(Tinta(imagen, En(caja, c.margen), kPx) > 0.01, c.cabecera);
}

TEST_P(DibujoBoleto, LaImagenEsBlancaYOpacaAlTamanoDelBoleto) {
    const CasoDibujo& c = GetParam();
    const QImage imagen = Dibujar(c, {});
    const QPoint esquina = kOrigenPagina + c.margen;
    // This takes twip coordinates and converts them to pixels; for example (620, 620) becomes
    // pixel (62, 62).
    auto pixel = [&](int x, int y) { return imagen.pixel(int(x * kPx), int(y * kPx)); };
    // The points 20 twips inside opposite corners are white, and the points 20 twips outside the
    // left and right edges keep the grey, so the slip paints exactly kAnchoBoleto x kAltoBoleto.
    EXPECT_EQ(pixel(esquina.x() + 20, esquina.y() + 20), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(esquina.x() + kAnchoBoleto - 20, esquina.y() + kAltoBoleto - 20),
              qRgb(255, 255, 255));
    EXPECT_EQ(pixel(esquina.x() - 20, esquina.y() + 20), qRgb(128, 128, 128));
    EXPECT_EQ(pixel(esquina.x() + kAnchoBoleto + 20, esquina.y() + 20), qRgb(128, 128, 128));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DibujoBoleto,
    ::testing::Values(
        CasoDibujo{"m820_completo", ModeloBoleto::Sorteo820, true, true, true, {0, 0}},
        CasoDibujo{"m830_completo", ModeloBoleto::MartesViernes830, true, true, true, {200, 100}},
        CasoDibujo{"sin_estrellas", ModeloBoleto::Sorteo820, true, true, false, {0, 0}},
        CasoDibujo{
            "sin_cabecera_ni_marcas", ModeloBoleto::MartesViernes830, false, false, true, {0, 0}},
        CasoDibujo{"margen_negativo", ModeloBoleto::Sorteo820, true, true, true, {-300, -450}}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

}  // namespace
}  // namespace zorvandia
