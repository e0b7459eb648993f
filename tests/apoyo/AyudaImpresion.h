// Helpers of the print tests: the application that drawing needs, bets as
// bytes, and the reading of ink on a rendered page at a known resolution.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

namespace zorvandia::prueba {

// A QGuiApplication for fonts and painting, created on first use (offscreen
// unless a platform is chosen).
inline void AsegurarAplicacion() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nombre[] = "pruebas-impresion";
    static char* argv[] = {nombre, nullptr};
    if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

// Bets as 7 bytes each.
inline std::vector<uint8_t> Apuestas(std::initializer_list<std::array<uint8_t, 7>> filas) {
    std::vector<uint8_t> bytes;
    for (const auto& f : filas) bytes.insert(bytes.end(), f.begin(), f.end());
    return bytes;
}

// Share of dark pixels inside a rectangle given in twips, on an image of
// `pxPorTwip` pixels a twip whose (0, 0) is twip (0, 0). The rectangle is
// shrunk by one pixel on each side so that anti-aliased borders do not count.
inline double Tinta(const QImage& imagen, const QRect& twips, double pxPorTwip) {
    const int x0 = static_cast<int>(twips.left() * pxPorTwip) + 1;
    const int y0 = static_cast<int>(twips.top() * pxPorTwip) + 1;
    const int x1 = static_cast<int>((twips.left() + twips.width()) * pxPorTwip) - 1;
    const int y1 = static_cast<int>((twips.top() + twips.height()) * pxPorTwip) - 1;
    int oscuros = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            ++total;
            if (imagen.rect().contains(x, y) && qGray(imagen.pixel(x, y)) < 128) ++oscuros;
        }
    return total ? double(oscuros) / total : 0.0;
}

}  // namespace zorvandia::prueba
