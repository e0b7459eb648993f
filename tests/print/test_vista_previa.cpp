// The preview of a slip job: which slips it shows for each mode without asking
// anything, and each slip drawn by the renderer over the faint outline (the
// crosses and reader marks read as ink, the empty boxes only outlined).
#include <gtest/gtest.h>

#include "core/Mensajes.h"
#include "print/GeometriaBoleto.h"
#include "print/VistaPreviaBoleto.h"
#include "tests/apoyo/AyudaImpresion.h"

namespace zorvandia {
namespace {

using namespace Qt::StringLiterals;

TEST(VistaPrevia, BoletosDeCadaModoSinPreguntar) {
    struct Caso {
        ModoBoletos modo;
        TextosBoletos textos;
        std::vector<int32_t> boletos;  // the slip numbers shown
    };
    // 23 bets at 5 a slip: 5 slips, the last with 3 bets.
    const Caso casos[] = {
        {ModoBoletos::Todos, {}, {1, 2, 3, 4, 5}},
        {ModoBoletos::Intervalo, {u"2"_s, u"3"_s, u"1"_s}, {2, 3}},
        {ModoBoletos::Intervalo, {u"3"_s, u"2"_s, u"1"_s}, {}},
        {ModoBoletos::Intervalo, {u""_s, u"2"_s, u"1"_s}, {}},
        {ModoBoletos::Uno, {u"1"_s, u"1"_s, u"5"_s}, {5}},
        {ModoBoletos::Uno, {u"1"_s, u"1"_s, u"6"_s}, {}},
    };
    for (const Caso& c : casos) {
        const auto plan = BoletosVistaPrevia(c.modo, c.textos, 5, 5, 23);
        std::vector<int32_t> numeros;
        for (const BoletoPlanificado& b : plan) numeros.push_back(b.numero);
        EXPECT_EQ(numeros, c.boletos)
            << c.textos.primero.toStdString() << "-" << c.textos.ultimo.toStdString();
    }
    const auto ultimo = BoletosVistaPrevia(ModoBoletos::Uno, {u"1"_s, u"1"_s, u"5"_s}, 5, 5, 23);
    EXPECT_EQ(ultimo.front(), (BoletoPlanificado{5, 21, 3}));
    EXPECT_TRUE(BoletosVistaPrevia(ModoBoletos::Todos, {}, 0, 5, 0).empty());
}

TEST(VistaPrevia, ElBoletoSobreSuContorno) {
    prueba::AsegurarAplicacion();
    const std::vector<uint8_t> apuestas =
        prueba::Apuestas({{1, 2, 3, 4, 5, 6, 7}, {10, 20, 30, 40, 50, 1, 11}});
    TrabajoBoletos trabajo{{ModeloBoleto::MartesViernes830, true, true, true, u"Vista"_s,
                            u"https://www.kestrova.com/"_s, 1},
                           2,
                           1000,
                           1000,
                           2,
                           &apuestas};
    constexpr double kPx = 0.1;
    const QImage imagen = ImagenVistaPrevia(trabajo, {1, 1, 2}, kPx);
    ASSERT_EQ(imagen.size(), QSize(909, 463));
    auto tinta = [&](const QRect& r) { return prueba::Tinta(imagen, r, kPx); };
    for (int n : {1, 2, 3, 4, 5}) EXPECT_GT(tinta(RectanguloNumero(1, n)), 0.05) << n;
    for (int n : {10, 20, 30, 40, 50}) EXPECT_GT(tinta(RectanguloNumero(2, n)), 0.05) << n;
    EXPECT_GT(tinta(RectanguloEstrella(2, 11)), 0.05);
    for (int k : {1, 2, 4, 6, 7, 9}) EXPECT_GT(tinta(RectanguloMarcaLector(k)), 0.9) << k;

    // An empty box holds no ink, but its outline is drawn in the faint grey.
    for (const QRect& vacia : {RectanguloNumero(1, 6), RectanguloNumero(5, 50),
                               RectanguloEstrella(3, 4), RectanguloMarcaLector(8)}) {
        EXPECT_LT(tinta(vacia), 0.01);
        const QPoint esquina(static_cast<int>(vacia.left() * kPx),
                             static_cast<int>(vacia.center().y() * kPx));
        int gris = 255;
        for (int dx = -1; dx <= 1; ++dx)
            gris = std::min(gris, qGray(imagen.pixel(esquina + QPoint(dx, 0))));
        EXPECT_GT(gris, 128);
        EXPECT_LT(gris, 245) << vacia.x() << "," << vacia.y();
    }
    EXPECT_EQ(TextoPaginaVista(0, 3, 2, Idioma::Ingles), u"Ticket 2 (1 of 3)"_s);
    EXPECT_EQ(TextoPaginaVista(0, 0, 0, Idioma::Espanol), u"Ningún boleto que imprimir"_s);
}

}  // namespace
}  // namespace zorvandia
