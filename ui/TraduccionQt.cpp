#include "ui/TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/Formatos.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// The translator lives as a child of the application, found by this name.
constexpr auto kNombreTraductor = u"traduccionQt";

// Qt's file of each language; Debian ships Portuguese of Brazil only, whose
// standard buttons are the words of Portugal too.
QStringList FicherosQt(Idioma idioma) {
    switch (idioma) {
        case Idioma::Espanol:
            return {u"qtbase_es"_s};
        case Idioma::Frances:
            return {u"qtbase_fr"_s};
        case Idioma::Portugues:
            return {u"qtbase_pt_PT"_s, u"qtbase_pt"_s, u"qtbase_pt_BR"_s};
        case Idioma::Aleman:
            return {u"qtbase_de"_s};
        case Idioma::Ingles:
            break;
    }
    return {};
}

}  // namespace

bool AplicarTraduccionQt(Idioma idioma) {
    QLocale::setDefault(LocaleDelIdioma(idioma, QLocale::system()));
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    const QString nombre = QString::fromUtf16(kNombreTraductor);
    if (QTranslator* previo = app->findChild<QTranslator*>(nombre, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(previo);
        delete previo;
    }
    const QStringList ficheros = FicherosQt(idioma);
    if (ficheros.isEmpty()) return true;
    auto* traductor = new QTranslator(app);
    traductor->setObjectName(nombre);
    for (const QString& fichero : ficheros) {
        if (traductor->load(fichero, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(traductor);
            return true;
        }
    }
    delete traductor;
    return false;
}

}  // namespace zorvandia
