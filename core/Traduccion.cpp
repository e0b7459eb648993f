#include "core/Traduccion.h"

#include <QTranslator>
#include <array>
#include <memory>
#include <mutex>

namespace zorvandia {

namespace {

// One compiled translation per language, loaded from the resources once and
// kept for the whole run; reading a loaded QTranslator is safe from any thread.
struct Traducciones {
    std::array<std::unique_ptr<QTranslator>, kIdiomas.size()> porIdioma;
};

const Traducciones& Cargadas() {
    static const Traducciones t = [] {
        Traducciones cargadas;
        for (std::size_t i = 0; i < kIdiomas.size(); ++i) {
            auto traductor = std::make_unique<QTranslator>();
            const QString fichero = QStringLiteral(":/i18n/zorvandia_") +
                                    CodigoIdioma(kIdiomas[i]) + QStringLiteral(".qm");
            if (!traductor->load(fichero))
                qFatal("The translation %s is not in the program's resources", qPrintable(fichero));
            cargadas.porIdioma[i] = std::move(traductor);
        }
        return cargadas;
    }();
    return t;
}

}  // namespace

QString Traductor::translate(const char* contexto, const char* fuente,
                             const char* desambiguacion) const {
    if (!EsEspanol(idioma_)) {
        const QString t = Cargadas().porIdioma[IndiceIdioma(idioma_)]->translate(contexto, fuente,
                                                                                 desambiguacion);
        if (!t.isNull()) return t;
    }
    return QString::fromUtf8(fuente);
}

void CargarTraducciones() {
    Cargadas();
}

}  // namespace zorvandia
