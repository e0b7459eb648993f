// Reading printed PDF files with the poppler tools (pdfinfo, pdftoppm,
// pdftotext), independent of the program that wrote them.
#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace zorvandia::prueba {

// Empty when the tools are there; otherwise the reason to skip.
inline QString FaltanHerramientasPdf() {
    for (const char* programa : {"pdfinfo", "pdftoppm", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromUtf8(programa)).isEmpty())
            return QStringLiteral("%1 is missing (package poppler-utils)")
                .arg(QString::fromUtf8(programa));
    return {};
}

inline QString Ejecutar(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Number of pages by pdfinfo; -1 when it cannot tell.
inline int PaginasPdf(const QString& ruta) {
    for (const QString& linea : Ejecutar(QStringLiteral("pdfinfo"), {ruta}).split(u'\n'))
        if (linea.startsWith(QStringLiteral("Pages:"))) return linea.mid(6).trimmed().toInt();
    return -1;
}

// Page `pagina` rendered in grey at `dpi`.
inline QImage PaginaPdf(const QString& ruta, int pagina, int dpi) {
    QTemporaryDir carpeta;
    const QString prefijo = carpeta.filePath(QStringLiteral("p"));
    const QString n = QString::number(pagina);
    Ejecutar(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), n, QStringLiteral("-l"),
         n, QStringLiteral("-singlefile"), QStringLiteral("-gray"), ruta, prefijo});
    return QImage(prefijo + QStringLiteral(".pgm"));
}

inline QString TextoPdf(const QString& ruta) {
    return Ejecutar(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
}

}  // namespace zorvandia::prueba
