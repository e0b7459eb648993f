<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>Acerca de ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>El autor de ZORVANDIA</source>
        <translation>Der Autor von ZORVANDIA</translation>
    </message>
    <message>
        <source>Ir a </source>
        <translation>Gehe zu </translation>
    </message>
</context>
<context>
    <name>Ajustes</name>
    <message>
        <source> y no se puede apartar (</source>
        <translation> und kann nicht beiseitegelegt werden (</translation>
    </message>
    <message>
        <source>): se usan los valores por defecto y los ajustes de esta ejecución no se guardan</source>
        <translation>): es werden die Standardwerte verwendet und die Einstellungen dieses Laufs werden nicht gespeichert</translation>
    </message>
    <message>
        <source>: apartado como </source>
        <translation>: beiseitegelegt als </translation>
    </message>
    <message>
        <source>: no es un número entero de %1..%2; se usa el valor por defecto</source>
        <translation> wird ignoriert: keine ganze Zahl von %1..%2; es wird der Standardwert verwendet</translation>
    </message>
    <message>
        <source>; se usan los valores por defecto</source>
        <translation>; es werden die Standardwerte verwendet</translation>
    </message>
    <message>
        <source>el fichero de ajustes </source>
        <translation>die Einstellungsdatei </translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>pasa de 1 MiB</source>
        <translation>ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>se ignora el ajuste </source>
        <translation>die Einstellung </translation>
    </message>
</context>
<context>
    <name>AlgebraCarga</name>
    <message>
        <source> Estrellas</source>
        <translation> Sterne</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> Zahlen</translation>
    </message>
</context>
<context>
    <name>AlgebraSesion</name>
    <message>
        <source> apuestas más</source>
        <translation> weitere Tipps</translation>
    </message>
    <message>
        <source>... y </source>
        <translation>... und </translation>
    </message>
    <message>
        <source>Apuestas del sistema resultante: </source>
        <translation>Tipps des Ergebnissystems: </translation>
    </message>
    <message>
        <source>Guardar Sistema</source>
        <translation>System speichern</translation>
    </message>
</context>
<context>
    <name>Analisis</name>
    <message>
        <source> (de más a menos frecuente)</source>
        <translation> (vom häufigsten zum seltensten)</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALYSE</translation>
    </message>
    <message>
        <source>Apuestas : </source>
        <translation>Tipps : </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Parejas de estrellas</source>
        <translation>Sternpaare</translation>
    </message>
</context>
<context>
    <name>Ayuda</name>
    <message>
        <source>
Opciones comunes:
</source>
        <translation>
Allgemeine Optionen:
</translation>
    </message>
    <message>
        <source>
zorvandia-cli ORDEN --help da las opciones de cada orden.
</source>
        <translation>
zorvandia-cli BEFEHL --help zeigt die Optionen jedes Befehls.
</translation>
    </message>
    <message>
        <source>     zorvandia-cli --version | --help

Órdenes:
</source>
        <translation>        zorvandia-cli --version | --help

Befehle:
</translation>
    </message>
    <message>
        <source> [opciones]</source>
        <translation> [Optionen]</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 hecho, 2 entrada rechazada, 1 fallo interno.
</source>
        <translation>Exit-Codes: 0 erledigt, 2 Eingabe abgelehnt, 1 interner Fehler.
</translation>
    </message>
    <message>
        <source>Opciones:
</source>
        <translation>Optionen:
</translation>
    </message>
    <message>
        <source>uso: </source>
        <translation>Aufruf: </translation>
    </message>
    <message>
        <source>uso: zorvandia-cli ORDEN [opciones]
</source>
        <translation>Aufruf: zorvandia-cli BEFEHL [Optionen]
</translation>
    </message>
</context>
<context>
    <name>Calculo</name>
    <message>
        <source>el número importado %1 no está entre los marcados</source>
        <translation>die importierte Zahl %1 ist nicht unter den markierten Zahlen</translation>
    </message>
</context>
<context>
    <name>CamposFiltros</name>
    <message>
        <source>(Suma Mín-Máx): </source>
        <translation>(Summe Min-Max): </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Aciertos en el grupo: </source>
        <translation>Treffer in der Gruppe: </translation>
    </message>
    <message>
        <source>BOLA </source>
        <translation>KUGEL </translation>
    </message>
    <message>
        <source>Decena del 01 al 09: </source>
        <translation>Zehner 01 bis 09: </translation>
    </message>
    <message>
        <source>Decena del 10 al 19: </source>
        <translation>Zehner 10 bis 19: </translation>
    </message>
    <message>
        <source>Decena del 20 al 29: </source>
        <translation>Zehner 20 bis 29: </translation>
    </message>
    <message>
        <source>Decena del 30 al 39: </source>
        <translation>Zehner 30 bis 39: </translation>
    </message>
    <message>
        <source>Decena del 40 al 50: </source>
        <translation>Zehner 40 bis 50: </translation>
    </message>
    <message>
        <source>Distancia entre números 1 y 2(Mín-Máx): </source>
        <translation>Abstand zwischen Zahl 1 und 2 (Min-Max): </translation>
    </message>
    <message>
        <source>Distancia entre números 2 y 3(Mín-Máx): </source>
        <translation>Abstand zwischen Zahl 2 und 3 (Min-Max): </translation>
    </message>
    <message>
        <source>Distancia entre números 3 y 4(Mín-Máx): </source>
        <translation>Abstand zwischen Zahl 3 und 4 (Min-Max): </translation>
    </message>
    <message>
        <source>Distancia entre números 4 y 5(Mín-Máx): </source>
        <translation>Abstand zwischen Zahl 4 und 5 (Min-Max): </translation>
    </message>
    <message>
        <source>Distancia general números del 1 al 5(Mín-Máx): </source>
        <translation>Gesamtabstand der Zahlen 1 bis 5 (Min-Max): </translation>
    </message>
    <message>
        <source>Distancias ordenadas: </source>
        <translation>Geordnete Abstände: </translation>
    </message>
    <message>
        <source>Figuras jugadas: </source>
        <translation>Gespielte Muster: </translation>
    </message>
    <message>
        <source>Filtro BAJOS Y ALTOS:</source>
        <translation>Filter NIEDRIGE UND HOHE:</translation>
    </message>
    <message>
        <source>Filtro DECENAS:</source>
        <translation>Filter ZEHNER:</translation>
    </message>
    <message>
        <source>Filtro DISTANCIAS:</source>
        <translation>Filter ABSTÄNDE:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS DE NUMEROS:</source>
        <translation>Filter ZAHLENGRUPPEN:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS RELACIONADOS:</source>
        <translation>Filter VERKNÜPFTE GRUPPEN:</translation>
    </message>
    <message>
        <source>Filtro PARES E IMPARES:</source>
        <translation>Filter GERADE UND UNGERADE:</translation>
    </message>
    <message>
        <source>Filtro POSICIONES:</source>
        <translation>Filter POSITIONEN:</translation>
    </message>
    <message>
        <source>Filtro SEGUIDOS:</source>
        <translation>Filter FOLGEZAHLEN:</translation>
    </message>
    <message>
        <source>Filtro SUMAS:</source>
        <translation>Filter SUMMEN:</translation>
    </message>
    <message>
        <source>Filtro TERMINACIONES:</source>
        <translation>Filter ENDZIFFERN:</translation>
    </message>
    <message>
        <source>Grupo </source>
        <translation>Gruppe </translation>
    </message>
    <message>
        <source>Intervalo </source>
        <translation>Bereich </translation>
    </message>
    <message>
        <source>Números 01 al 24: </source>
        <translation>Zahlen 01 bis 24: </translation>
    </message>
    <message>
        <source>Números 25 al 50: </source>
        <translation>Zahlen 25 bis 50: </translation>
    </message>
    <message>
        <source>Números Seguidos: </source>
        <translation>Folgezahlen: </translation>
    </message>
    <message>
        <source>Números en el grupo: </source>
        <translation>Zahlen in der Gruppe: </translation>
    </message>
    <message>
        <source>Números jugados (Pares-Impares): </source>
        <translation>Gespielte Zahlen (Gerade-Ungerade): </translation>
    </message>
    <message>
        <source>Números seleccionados en cada bola:</source>
        <translation>Gewählte Zahlen je Kugel:</translation>
    </message>
    <message>
        <source>Suma de Terminaciones: </source>
        <translation>Summe der Endziffern: </translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Endziffer </translation>
    </message>
</context>
<context>
    <name>CarpetaPrograma</name>
    <message>
        <source>no se puede abrir el editor de textos</source>
        <translation>der Texteditor kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>der Programmordner kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>ComandoAlgebra</name>
    <message>
        <source>Combina dos ficheros de apuestas por sus cinco números: ordena el sistema 1, suma ambos (con o sin repetidas), sus apuestas comunes, o el sistema 1 menos el 2. El resultado guarda el orden del sistema 1 y luego el del 2, y recibe estrellas según la regla. Las apuestas van a --out o a stdout, una por línea.</source>
        <translation>Kombiniert zwei Tippdateien anhand ihrer fünf Zahlen: sortiert System 1, addiert beide (mit oder ohne doppelte Tipps), bildet ihre gemeinsamen Tipps oder System 1 minus System 2. Das Ergebnis behält die Reihenfolge von System 1 und dann die von System 2 bei und erhält Sterne nach der Regel. Die Tipps gehen nach --out oder nach stdout, einer pro Zeile.</translation>
    </message>
    <message>
        <source>diga sort, add, add-unique, intersect o subtract</source>
        <translation>geben Sie sort, add, add-unique, intersect oder subtract an</translation>
    </message>
    <message>
        <source>dos estrellas fijas, dos al azar de las del resultado, o ninguna</source>
        <translation>zwei feste Sterne, zwei zufällige aus denen des Ergebnisses oder keine</translation>
    </message>
    <message>
        <source>el sistema 1</source>
        <translation>das System 1</translation>
    </message>
    <message>
        <source>el sistema 1 no lleva estrellas</source>
        <translation>System 1 hat keine Sterne</translation>
    </message>
    <message>
        <source>el sistema 2</source>
        <translation>das System 2</translation>
    </message>
    <message>
        <source>el sistema 2 no lleva estrellas</source>
        <translation>System 2 hat keine Sterne</translation>
    </message>
    <message>
        <source>estrellas del resultado (por defecto 1,2; "" ninguna)</source>
        <translation>Sterne des Ergebnisses (Standard 1,2; "" keine)</translation>
    </message>
    <message>
        <source>falta --system1 FILE</source>
        <translation>--system1 FILE fehlt</translation>
    </message>
    <message>
        <source>ordenar de mayor a menor</source>
        <translation>absteigend sortieren</translation>
    </message>
    <message>
        <source>ordenar, sumar, cruzar o restar dos ficheros de apuestas</source>
        <translation>zwei Tippdateien sortieren, addieren, schneiden oder subtrahieren</translation>
    </message>
    <message>
        <source>semilla de las estrellas al azar</source>
        <translation>Startwert der zufälligen Sterne</translation>
    </message>
</context>
<context>
    <name>ComandoAnalyze</name>
    <message>
        <source>Cuenta cuántas apuestas del fichero (ASCII con estrellas) llevan cada número y cada estrella, con su porcentaje, luego lo mismo de más a menos frecuente, y las 55 parejas de estrellas con sus cuentas.</source>
        <translation>Zählt, wie viele Tipps der Datei (ASCII mit Sternen) jede Zahl und jeden Stern enthalten, mit Prozentsatz, dann dasselbe vom häufigsten zum seltensten sortiert, und die 55 Sternpaare mit ihrer Anzahl.</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE fehlt</translation>
    </message>
    <message>
        <source>frecuencias de números, estrellas y parejas de estrellas de un fichero</source>
        <translation>Häufigkeiten der Zahlen, Sterne und Sternpaare einer Tippdatei</translation>
    </message>
    <message>
        <source>las apuestas (fichero ASCII con estrellas)</source>
        <translation>die Tipps (ASCII-Datei mit Sternen)</translation>
    </message>
</context>
<context>
    <name>ComandoCalc</name>
    <message>
        <source>--cpu-seconds va con --optimize</source>
        <translation>--cpu-seconds gehört zu --optimize</translation>
    </message>
    <message>
        <source>--moves va con --optimize</source>
        <translation>--moves gehört zu --optimize</translation>
    </message>
    <message>
        <source>--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3</source>
        <translation>--optimize braucht eine andere Garantie als 5 (n): --type 1, 2 oder 3</translation>
    </message>
    <message>
        <source>--optimize trabaja sobre un cálculo desde cero</source>
        <translation>--optimize arbeitet auf einer Berechnung von Grund auf</translation>
    </message>
    <message>
        <source>Forma todas las combinaciones de 5 de los números marcados, aplica los filtros activos, reduce con la garantía elegida y da a cada apuesta sus estrellas. Los ficheros --base y --ascii se leen donde aparecen: las opciones posteriores mandan. Ctrl-C detiene los ciclos y la optimización y conserva lo mejor.</source>
        <translation>Bildet alle 5er-Kombinationen der markierten Zahlen, wendet die aktiven Filter an, reduziert mit der gewählten Garantie und gibt jedem Tipp seine Sterne. Die Dateien von --base und --ascii werden an der Stelle gelesen, an der sie stehen: spätere Optionen haben Vorrang. Strg-C hält die Zyklen und die Optimierung an und behält das beste Ergebnis.</translation>
    </message>
    <message>
        <source>ciclos</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>con el origen desde fichero las estrellas van en secuencia: se usa el modo 3, no el %1</source>
        <translation>mit Ursprung aus einer Datei werden die Sterne der Reihe nach vergeben: Modus 3 wird verwendet, nicht %1</translation>
    </message>
    <message>
        <source>condicionadas</source>
        <translation>Gefilterte</translation>
    </message>
    <message>
        <source>eliminadas</source>
        <translation>Entfernte</translation>
    </message>
    <message>
        <source>estrellas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>iniciales</source>
        <translation>Anfängliche</translation>
    </message>
    <message>
        <source>líneas</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>líneas opt.</source>
        <translation>Zeilen opt.</translation>
    </message>
    <message>
        <source>multiplicador</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>optimizadas</source>
        <translation>Optimierte</translation>
    </message>
    <message>
        <source>precio</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>reducidas</source>
        <translation>Reduzierte</translation>
    </message>
    <message>
        <source>segundos</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>un cálculo: combinar, filtrar, reducir y poner estrellas</source>
        <translation>eine Berechnung: kombinieren, filtern, reduzieren und Sterne vergeben</translation>
    </message>
</context>
<context>
    <name>ComandoCheck</name>
    <message>
        <source>Escruta las apuestas del fichero como el escrutador: contra la combinación ganadora (el resumen de premios; none o "" = nada marcado, otra cantidad de números o estrellas se rechaza) o contra un fichero de sorteos pasados (comas o punto y coma, estrellas 1..12, cabecera opcional): totales de cada categoría, sorteos con premio y el mejor premio.</source>
        <translation>Wertet die Tipps der Datei wie die Auswertung im Programm aus: gegen die Gewinnkombination (die Gewinnübersicht; none oder "" = nichts markiert, jede andere Anzahl von Zahlen oder Sternen wird abgelehnt) oder gegen eine Datei vergangener Ziehungen (Kommas oder Semikolons, Sterne 1..12, Kopfzeile optional): die Gesamtzahlen jeder Gewinnklasse, die Ziehungen mit Gewinn und der beste Gewinn.</translation>
    </message>
    <message>
        <source>dé --winning o --draws</source>
        <translation>geben Sie --winning oder --draws an</translation>
    </message>
    <message>
        <source>escrutar un fichero de apuestas contra una combinación o sorteos pasados</source>
        <translation>eine Tippdatei gegen eine Gewinnkombination oder vergangene Ziehungen auswerten</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE fehlt</translation>
    </message>
    <message>
        <source>la combinación ganadora: 5 números y 2 estrellas distintos; none o "" = nada marcado</source>
        <translation>die Gewinnkombination: 5 verschiedene Zahlen und 2 verschiedene Sterne; none oder "" = nichts markiert</translation>
    </message>
    <message>
        <source>las apuestas (fichero ASCII con estrellas)</source>
        <translation>die Tipps (ASCII-Datei mit Sternen)</translation>
    </message>
    <message>
        <source>sorteos pasados, uno por línea "fecha,n1,..,n5,e1,e2"</source>
        <translation>vergangene Ziehungen, eine pro Zeile "Datum,z1,..,z5,s1,s2"</translation>
    </message>
    <message>
        <source>sorteos: %1 de %2</source>
        <translation>Ziehungen: %1 von %2</translation>
    </message>
</context>
<context>
    <name>ComandoFicheros</name>
    <message>
        <source>las apuestas importadas tienen el %1, que --numbers no marca</source>
        <translation>die importierten Tipps enthalten die %1, die --numbers nicht markiert</translation>
    </message>
    <message>
        <source>ninguna apuesta importada de </source>
        <translation>kein Tipp importiert aus </translation>
    </message>
    <message>
        <source>no se puede usar el fichero BASE </source>
        <translation>unbrauchbare BASIS-Datei </translation>
    </message>
    <message>
        <source>partir de las apuestas de un fichero ASCII, como "Desde fichero"</source>
        <translation>von den Tipps einer ASCII-Datei ausgehen, wie "Aus Datei"</translation>
    </message>
    <message>
        <source>un fichero BASE: números, estrellas, filtros, reducción; con errores se rechaza</source>
        <translation>eine BASIS-Datei: Zahlen, Sterne, Filter, Reduktion; eine fehlerhafte wird abgelehnt</translation>
    </message>
</context>
<context>
    <name>ComandoGenerate</name>
    <message>
        <source>0..4294967295: la misma semilla da las mismas apuestas</source>
        <translation>0..4294967295: derselbe Startwert ergibt dieselben Tipps</translation>
    </message>
    <message>
        <source>N apuestas distintas al azar de los números dados</source>
        <translation>N verschiedene zufällige Tipps aus den angegebenen Zahlen</translation>
    </message>
    <message>
        <source>Saca N apuestas distintas al azar de todas las combinaciones de 5 de los números de la lista, cada una con las dos estrellas dadas. Sin --seed el reloj siembra el sorteo. Se rechaza (salida 2): menos de 5 números, una cantidad menor que 1, estrellas distintas de 2, más apuestas que el sistema total.</source>
        <translation>Zieht N verschiedene Tipps zufällig aus allen 5er-Kombinationen der Zahlen der Liste, jeden mit den zwei angegebenen Sternen. Ohne --seed liefert die Uhr den Startwert der Ziehung. Abgelehnt (Exit-Code 2): weniger als 5 Zahlen, eine Anzahl kleiner als 1, eine andere Anzahl Sterne als 2, mehr Tipps als das Vollsystem.</translation>
    </message>
    <message>
        <source>cuántas apuestas distintas</source>
        <translation>wie viele verschiedene Tipps</translation>
    </message>
    <message>
        <source>generando: %1 %</source>
        <translation>Erzeugung: %1 %</translation>
    </message>
    <message>
        <source>las dos estrellas de cada apuesta</source>
        <translation>die zwei Sterne jedes Tipps</translation>
    </message>
    <message>
        <source>los números, p. ej. 1-10,15 (1..50)</source>
        <translation>die Zahlen, z. B. 1-10,15 (1..50)</translation>
    </message>
</context>
<context>
    <name>ComandoGuarantees</name>
    <message>
        <source>--below va solo con --holes</source>
        <translation>--below gilt nur zusammen mit --holes</translation>
    </message>
    <message>
        <source>--level va solo con --numbers</source>
        <translation>--level gilt nur zusammen mit --numbers</translation>
    </message>
    <message>
        <source>0..6, por defecto el nivel; 6 escribe todos los casos</source>
        <translation>0..6, Standard: die Stufe; 6 gibt alle Fälle aus</translation>
    </message>
    <message>
        <source>Para cada caso del conjunto de referencia, cuántos números como mucho comparte con él alguna apuesta del sistema final, y cuántas apuestas finales comparten cada número de ellos.</source>
        <translation>Für jeden Fall der Referenzmenge: wie viele Zahlen höchstens ein Tipp des Endsystems mit ihm gemeinsam hat und wie viele Endtipps jede dieser Zahlen gemeinsam haben.</translation>
    </message>
    <message>
        <source>dé --numbers LIST o --reference FILE</source>
        <translation>geben Sie --numbers LIST oder --reference FILE an</translation>
    </message>
    <message>
        <source>el sistema final (solo cuentan los números)</source>
        <translation>das Endsystem (nur die Zahlen zählen)</translation>
    </message>
    <message>
        <source>escribir los casos cuyo mejor resultado queda bajo B</source>
        <translation>die Fälle ausgeben, deren bestes Ergebnis unter B liegt</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE fehlt</translation>
    </message>
    <message>
        <source>garantías: %1 %</source>
        <translation>Garantien: %1 %</translation>
    </message>
    <message>
        <source>números por caso de --numbers: 1..5, 0 = todos; por defecto 5</source>
        <translation>Zahlen pro Fall von --numbers: 1..5, 0 = alle; Standard 5</translation>
    </message>
    <message>
        <source>qué garantiza un sistema final frente a un conjunto de referencia</source>
        <translation>was ein Endsystem gegenüber einer Referenzmenge garantiert</translation>
    </message>
    <message>
        <source>referencia: las apuestas de un fichero importado</source>
        <translation>Referenz: die Tipps einer Datei, gelesen wie ein Import</translation>
    </message>
    <message>
        <source>referencia: todas las combinaciones de estos números</source>
        <translation>Referenz: alle Kombinationen dieser Zahlen</translation>
    </message>
</context>
<context>
    <name>ComandoInforme</name>
    <message>
        <source>--optimize, --moves y --cpu-seconds son de calc: el informe describe el cálculo</source>
        <translation>--optimize, --moves und --cpu-seconds gehören zu calc: der Bericht beschreibt die Berechnung</translation>
    </message>
    <message>
        <source>Calcula el ajuste del fichero BASE (con las opciones de calc) e imprime el resumen de números, estrellas y filtros, o el informe de las apuestas eliminadas por cada filtro, en el idioma elegido. El resumen lleva la dirección web guardada por el programa.</source>
        <translation>Berechnet die Einstellung der BASIS-Datei (mit den Optionen von calc) und gibt die Zusammenfassung der Zahlen, Sterne und Filter oder den Bericht der von jedem Filter entfernten Tipps in der gewählten Sprache aus. Die Zusammenfassung enthält die vom Programm gespeicherte Webadresse.</translation>
    </message>
    <message>
        <source>diga summary o eliminated</source>
        <translation>geben Sie summary oder eliminated an</translation>
    </message>
    <message>
        <source>el informe resumen o el de eliminadas de un fichero BASE</source>
        <translation>die Zusammenfassung oder den Bericht der entfernten Tipps einer BASIS-Datei</translation>
    </message>
    <message>
        <source>falta --base FILE.xml</source>
        <translation>--base FILE.xml fehlt</translation>
    </message>
</context>
<context>
    <name>ComandoOwnSystem</name>
    <message>
        <source>--numbers y --stars van juntas</source>
        <translation>--numbers und --stars gehören zusammen</translation>
    </message>
    <message>
        <source>Traduce cada apuesta del fichero origen a los números y estrellas destino: por defecto el k-ésimo número origen menor pasa a ser el k-ésimo destino menor, y lo mismo con las estrellas. --map (--map-stars) elige en cambio, para cada destino D, el origen S al que sustituye; entonces cada número (estrella) destino necesita su pareja. Más números destino que los que usa el origen se rechazan salvo con --allow-unused (o con un sistema de la biblioteca sobre no más números que aquellos para los que se hizo): los sobrantes no van en ninguna apuesta. Las apuestas van a --out o a stdout. --library lista los sistemas que trae el programa; --from-library ID toma uno como origen.</source>
        <translation>Überträgt jeden Tipp der Ausgangsdatei auf die Zielzahlen und Zielsterne: standardmäßig wird die k-kleinste Ausgangszahl zur k-kleinsten Zielzahl, und ebenso bei den Sternen. --map (--map-stars) wählt stattdessen für jedes Ziel D die Ausgangszahl S, die es ersetzt; dann braucht jede Zielzahl (jeder Zielstern) ein Paar. Mehr Zielzahlen, als das Ausgangssystem verwendet, werden abgelehnt, außer mit --allow-unused (oder mit einem System der Bibliothek auf nicht mehr Zahlen, als für die es gemacht wurde): die übrigen stehen in keinem Tipp. Die Tipps gehen nach --out oder nach stdout. --library listet die mitgelieferten Systeme des Programms auf; --from-library ID nimmt eines davon als Ausgangssystem.</translation>
    </message>
    <message>
        <source>acepta más números destino que los que usa el origen (los sobrantes no van en ninguna apuesta)</source>
        <translation>nimmt mehr Zielzahlen an, als das Ausgangssystem verwendet (die übrigen stehen in keinem Tipp)</translation>
    </message>
    <message>
        <source>destino repetido en </source>
        <translation>Ziel doppelt angegeben in </translation>
    </message>
    <message>
        <source>dé --source o --from-library</source>
        <translation>geben Sie --source oder --from-library an</translation>
    </message>
    <message>
        <source>dé los destinos como --numbers LIST --stars LIST o como --base FILE.xml</source>
        <translation>geben Sie die Ziele als --numbers LIST --stars LIST oder als --base FILE.xml an</translation>
    </message>
    <message>
        <source>el sistema a traducir</source>
        <translation>das zu übertragende System</translation>
    </message>
    <message>
        <source>falta --source FILE</source>
        <translation>--source FILE fehlt</translation>
    </message>
    <message>
        <source>las estrellas destino</source>
        <translation>die Zielsterne</translation>
    </message>
    <message>
        <source>lista los sistemas de la biblioteca</source>
        <translation>listet die Systeme der Bibliothek auf</translation>
    </message>
    <message>
        <source>lo mismo para las estrellas</source>
        <translation>dasselbe für die Sterne</translation>
    </message>
    <message>
        <source>los destinos de un fichero BASE</source>
        <translation>die Ziele aus einer BASIS-Datei</translation>
    </message>
    <message>
        <source>los números destino</source>
        <translation>die Zielzahlen</translation>
    </message>
    <message>
        <source>no hay sistema </source>
        <translation>kein System </translation>
    </message>
    <message>
        <source>para cada número destino D, el número origen S que lo da</source>
        <translation>für jede Zielzahl D die Ausgangszahl S, die sie liefert</translation>
    </message>
    <message>
        <source>pareja no válida: </source>
        <translation>ungültiges Paar: </translation>
    </message>
    <message>
        <source>traducir un sistema a otros números y estrellas</source>
        <translation>ein System auf andere Zahlen und Sterne übertragen</translation>
    </message>
    <message>
        <source>un destino de --map no es un número o estrella destino</source>
        <translation>ein Ziel von --map ist keine Zielzahl und kein Zielstern</translation>
    </message>
    <message>
        <source>un sistema de la biblioteca (ID como 20-3) como origen</source>
        <translation>ein System der Bibliothek (ID wie 20-3) als Ausgangssystem</translation>
    </message>
</context>
<context>
    <name>ComandoPrint</name>
    <message>
        <source>0 vertical, 1 apaisado</source>
        <translation>0 Hochformat, 1 Querformat</translation>
    </message>
    <message>
        <source>Imprime las apuestas del fichero (con estrellas) en boletos, un boleto por página, o con --summary la página resumen del trabajo. Los márgenes van en twips (1/1440 de pulgada) desde el origen de la página y por defecto son los de la configuración de impresión guardada. --pdf escribe un PDF A4 cuyo origen es la esquina superior izquierda del papel. --calibration (sin --bets) imprime el contorno de todas las casillas del modelo para ajustar los márgenes. Los modelos del usuario son ficheros JSON de la carpeta «modelos» del programa (docs/slip-model.md); --list-models los lista.</source>
        <translation>Druckt die Tipps der Datei (mit Sternen) auf Spielscheine, einen Spielschein pro Seite, oder mit --summary die Zusammenfassungsseite des Druckauftrags. Die Ränder werden in Twips (1/1440 Zoll) ab dem Seitenursprung angegeben; Standard sind die Werte der gespeicherten Druckeinstellungen. --pdf schreibt ein A4-PDF, dessen Ursprung die obere linke Ecke des Papiers ist. --calibration (ohne --bets) druckt die Umrisse aller Felder des Modells, um die Ränder einzustellen. Eigene Modelle sind JSON-Dateien im Ordner „modelos“ des Programms (docs/slip-model.md); --list-models listet sie auf.</translation>
    </message>
    <message>
        <source>apuestas por boleto</source>
        <translation>Tipps pro Spielschein</translation>
    </message>
    <message>
        <source>dé --pdf FILE o --printer NAME</source>
        <translation>geben Sie --pdf FILE oder --printer NAME an</translation>
    </message>
    <message>
        <source>escribir un PDF A4</source>
        <translation>ein A4-PDF schreiben</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>--bets FILE fehlt</translation>
    </message>
    <message>
        <source>imprimiendo…</source>
        <translation>Wird gedruckt…</translation>
    </message>
    <message>
        <source>imprimir en esa cola</source>
        <translation>an diese Druckerwarteschlange drucken</translation>
    </message>
    <message>
        <source>imprimir la página de calibración del modelo</source>
        <translation>die Kalibrierungsseite des Modells drucken</translation>
    </message>
    <message>
        <source>imprimir la página resumen del trabajo</source>
        <translation>die Zusammenfassungsseite des Druckauftrags drucken</translation>
    </message>
    <message>
        <source>imprimir un fichero de apuestas en boletos, a PDF o a una impresora</source>
        <translation>eine Tippdatei auf Spielscheine drucken, als PDF oder auf einen Drucker</translation>
    </message>
    <message>
        <source>las apuestas (con estrellas)</source>
        <translation>die Tipps (mit Sternen)</translation>
    </message>
    <message>
        <source>listar los modelos de boleto</source>
        <translation>die Spielscheinmodelle auflisten</translation>
    </message>
    <message>
        <source>margen izquierdo en twips (por defecto el guardado)</source>
        <translation>linker Rand in Twips (Standard: der gespeicherte)</translation>
    </message>
    <message>
        <source>margen superior en twips (por defecto el guardado)</source>
        <translation>oberer Rand in Twips (Standard: der gespeicherte)</translation>
    </message>
    <message>
        <source>modelo de boleto: 820, 830 o uno del usuario (--list-models)</source>
        <translation>Spielscheinmodell: 820, 830 oder ein eigenes Modell (--list-models)</translation>
    </message>
    <message>
        <source>no hay ninguna impresora llamada </source>
        <translation>kein Drucker mit dem Namen </translation>
    </message>
    <message>
        <source>nombre del trabajo y del resumen</source>
        <translation>Name des Druckauftrags und der Zusammenfassung</translation>
    </message>
    <message>
        <source>sin cabecera</source>
        <translation>ohne Kopfzeile</translation>
    </message>
    <message>
        <source>sin estrellas</source>
        <translation>ohne Sterne</translation>
    </message>
    <message>
        <source>sin marcas de lectura</source>
        <translation>ohne Lesemarken</translation>
    </message>
    <message>
        <source>solo el boleto N</source>
        <translation>nur Spielschein N</translation>
    </message>
    <message>
        <source>solo los boletos A a B</source>
        <translation>nur die Spielscheine A bis B</translation>
    </message>
</context>
<context>
    <name>ComandoVersion</name>
    <message>
        <source>Pide al sitio web (--site, o la dirección web guardada por el programa) su fichero xml/kestrovaversion.xml y dice si existe una versión más nueva que la del programa, con las novedades. Sale con 1 cuando la comprobación falla (el motivo en stderr).</source>
        <translation>Fragt bei der Website (--site oder die vom Programm gespeicherte Webadresse) deren Datei xml/kestrovaversion.xml ab und meldet, ob es eine neuere Version als die des Programms gibt, samt Neuigkeiten. Endet mit 1, wenn die Prüfung fehlschlägt (der Grund steht in stderr).</translation>
    </message>
    <message>
        <source>comprobar si hay una versión más nueva del programa</source>
        <translation>prüfen, ob es eine neuere Version des Programms gibt</translation>
    </message>
    <message>
        <source>el sitio web al que preguntar (por defecto la dirección guardada)</source>
        <translation>die abzufragende Website (Standard: die gespeicherte Adresse)</translation>
    </message>
</context>
<context>
    <name>ComprobarVersion</name>
    <message>
        <source>Consulte más información en </source>
        <translation>Weitere Informationen unter </translation>
    </message>
    <message>
        <source>Error de conexión</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Error de conexión a internet</source>
        <translation>Fehler bei der Internetverbindung</translation>
    </message>
    <message>
        <source>Existe una nueva versión disponible</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>No ha sido posible comprobar la versión.</source>
        <translation>Die Version konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Nueva versión: </source>
        <translation>Neue Version: </translation>
    </message>
    <message>
        <source>Usted ya tiene la última versión.
No hay nueva versión disponible.</source>
        <translation>Sie haben bereits die neueste Version.
Es ist keine neue Version verfügbar.</translation>
    </message>
</context>
<context>
    <name>Contexto</name>
    <message>
        <source>la salida estándar</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>no se puede escribir </source>
        <translation>Fehler beim Schreiben in </translation>
    </message>
</context>
<context>
    <name>DesdeFichero</name>
    <message>
        <source>AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas</source>
        <translation>WARNUNG: Das importierte System enthält doppelte Tipps, die entfernt wurden</translation>
    </message>
    <message>
        <source>LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>DIE STERNE WERDEN FORTLAUFEND ERZEUGT (die importierte Kombination hat %1 verschiedene Sterne). MÖCHTEN SIE TROTZDEM FORTFAHREN?</translation>
    </message>
    <message>
        <source>SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.</source>
        <translation>BEIM IMPORTIEREN, FILTERN ODER REDUZIEREN WERDEN NUR DIE ZAHLEN DER KOMBINATION VERARBEITET.</translation>
    </message>
    <message>
        <source>TOTAL apuestas repetidas: </source>
        <translation>GESAMT doppelte Tipps: </translation>
    </message>
</context>
<context>
    <name>DestinosImpresion</name>
    <message>
        <source>Fichero PDF…</source>
        <translation>PDF-Datei…</translation>
    </message>
    <message>
        <source>Ficheros PDF (*.PDF)|*.PDF|</source>
        <translation>PDF-Dateien (*.PDF)|*.PDF|</translation>
    </message>
    <message>
        <source>Guardar Fichero PDF</source>
        <translation>PDF-Datei speichern</translation>
    </message>
    <message>
        <source>boletos</source>
        <translation>Spielscheine</translation>
    </message>
    <message>
        <source>calibración</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>resumen</source>
        <translation>Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>DialogoFiltro</name>
    <message>
        <source>FIGURAS</source>
        <translation>MUSTER</translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>DialogosFichero</name>
    <message>
        <source>Abrir Fichero</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Abrir Sistema</source>
        <translation>System öffnen</translation>
    </message>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Eine ZORVANDIA-BASIS in XML öffnen</translation>
    </message>
    <message>
        <source>Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|</source>
        <translation>BASIS-Datei (*.XML)|*.XML|Alle Dateien (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|</source>
        <translation>Tippdateien (*.TXT)|*.TXT|Tippdateien (*.ASC)|*.ASC|Alle Dateien (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Guardar una BASE de ZORVANDIA en XML</source>
        <translation>Eine ZORVANDIA-BASIS in XML speichern</translation>
    </message>
</context>
<context>
    <name>EditorBloquesGrupos</name>
    <message>
        <source>Modificar</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>Enlaces</name>
    <message>
        <source>El manual está en:</source>
        <translation>Das Handbuch befindet sich hier:</translation>
    </message>
    <message>
        <source>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</source>
        <translation>Das System hat kein Programm, das Dokumente öffnet (xdg-open), daher kann das Handbuch nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>No hay ningún visor de PDF instalado para abrir el manual.</source>
        <translation>Es ist kein PDF-Betrachter installiert, um das Handbuch zu öffnen.</translation>
    </message>
    <message>
        <source>¿Abrir la carpeta que lo contiene?</source>
        <translation>Den Ordner öffnen, in dem es liegt?</translation>
    </message>
</context>
<context>
    <name>Escrutar</name>
    <message>
        <source>Apuestas : </source>
        <translation>Tipps : </translation>
    </message>
    <message>
        <source>Boletos : </source>
        <translation>Spielscheine : </translation>
    </message>
    <message>
        <source>Importe : </source>
        <translation>Einsatz : </translation>
    </message>
</context>
<context>
    <name>FicherosRecientes</name>
    <message>
        <source>No se encuentra el fichero: </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
</context>
<context>
    <name>Filtros</name>
    <message>
        <source>ALTOS Y BAJOS</source>
        <translation>NIEDRIGE UND HOHE</translation>
    </message>
    <message>
        <source>DECENAS</source>
        <translation>ZEHNER</translation>
    </message>
    <message>
        <source>DISTANCIAS</source>
        <translation>ABSTÄNDE</translation>
    </message>
    <message>
        <source>Filtrando ... Bajos y Altos</source>
        <translation>Filtern ... Niedrige und Hohe</translation>
    </message>
    <message>
        <source>Filtrando ... Decenas</source>
        <translation>Filtern ... Zehner</translation>
    </message>
    <message>
        <source>Filtrando ... Distancias</source>
        <translation>Filtern ... Abstände</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos Relacionados</source>
        <translation>Filtern ... Verknüpfte Gruppen</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos de Números</source>
        <translation>Filtern ... Zahlengruppen</translation>
    </message>
    <message>
        <source>Filtrando ... Pares e Impares</source>
        <translation>Filtern ... Gerade und Ungerade</translation>
    </message>
    <message>
        <source>Filtrando ... Posiciones</source>
        <translation>Filtern ... Positionen</translation>
    </message>
    <message>
        <source>Filtrando ... Seguidos</source>
        <translation>Filtern ... Folgezahlen</translation>
    </message>
    <message>
        <source>Filtrando ... Sumas</source>
        <translation>Filtern ... Summen</translation>
    </message>
    <message>
        <source>Filtrando ... Terminaciones</source>
        <translation>Filtern ... Endziffern</translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>ZAHLENGRUPPEN</translation>
    </message>
    <message>
        <source>GRUPOSRELACIONADOS</source>
        <translation>VERKNÜPFTEGRUPPEN</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>GERADE UND UNGERADE</translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSITIONEN</translation>
    </message>
    <message>
        <source>SEGUIDOS</source>
        <translation>FOLGEZAHLEN</translation>
    </message>
    <message>
        <source>SUMAS</source>
        <translation>SUMMEN</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>ENDZIFFERN</translation>
    </message>
</context>
<context>
    <name>GarantiasAcciones</name>
    <message>
        <source>Apuestas</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Con menos de %1 aciertos</source>
        <translation>Mit weniger als %1 Richtigen</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Tipps im ASCII-Modus (Text) speichern</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Prozentsätze</translation>
    </message>
    <message>
        <source>Sólo se pueden guardar como apuestas los casos de 5 números ("si 5 Aciertos" o "Todas")</source>
        <translation>Nur die Fälle mit 5 Zahlen können als Tipps gespeichert werden ("bei 5 Richtigen" oder "Alle")</translation>
    </message>
    <message>
        <source>Todas las apuestas</source>
        <translation>Alle Tipps</translation>
    </message>
    <message>
        <source>de </source>
        <translation>von </translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source>    de 5          de 4           de 3          de 2          de 1          de 0</source>
        <translation>    von 5         von 4          von 3         von 2         von 1         von 0</translation>
    </message>
    <message>
        <source> Aciertos</source>
        <translation> Richtigen</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> Tipps)</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Apuestas</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Aktuelle Tipps : </translation>
    </message>
    <message>
        <source>Calculando garantías y porcentajes ...</source>
        <translation>Garantien und Prozentsätze werden berechnet ...</translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Berechnung von Garantien und Prozentsätzen nur über die Zahlen</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Vorgang anhalten</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA CONDICIONADO</source>
        <translation>Garantien über das GEFILTERTE SYSTEM</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA IMPORTADO</source>
        <translation>Garantien über das IMPORTIERTE SYSTEM</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA TOTAL</source>
        <translation>Garantien über das VOLLSYSTEM</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Tipps im ASCII-Modus (Text) speichern</translation>
    </message>
    <message>
        <source>Información para copiar y pegar en otro lugar</source>
        <translation>Informationen zum Kopieren und Einfügen an anderer Stelle</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Prozentsätze</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Ver informe de garantías en el Bloc de Notas</source>
        <translation>Garantiebericht im Editor anzeigen</translation>
    </message>
    <message>
        <source>si </source>
        <translation>bei </translation>
    </message>
</context>
<context>
    <name>GarantiasVista</name>
    <message>
        <source> de </source>
        <translation> von </translation>
    </message>
    <message>
        <source> si </source>
        <translation> bei </translation>
    </message>
    <message>
        <source>Proceso de cálculo de porcentajes/garantías detenido</source>
        <translation>Berechnung der Prozentsätze/Garantien angehalten</translation>
    </message>
</context>
<context>
    <name>Generador</name>
    <message>
        <source> Apuestas</source>
        <translation> Tipps</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> Zahlen</translation>
    </message>
</context>
<context>
    <name>GeneradorEnvio</name>
    <message>
        <source>Guardar Fichero</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>der Programmordner kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>GuardarApuestas</name>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Tipps im ASCII-Modus speichern</translation>
    </message>
</context>
<context>
    <name>Historial</name>
    <message>
        <source> sorteo)</source>
        <translation> Ziehung)</translation>
    </message>
    <message>
        <source> sorteos)</source>
        <translation> Ziehungen)</translation>
    </message>
    <message>
        <source>Apuestas premiadas en todos los sorteos :</source>
        <translation>Gewinnende Tipps über alle Ziehungen :</translation>
    </message>
    <message>
        <source>Mejor premio : </source>
        <translation>Bester Gewinn : </translation>
    </message>
    <message>
        <source>Sorteos : </source>
        <translation>Ziehungen : </translation>
    </message>
    <message>
        <source>Sorteos con premio : </source>
        <translation>Ziehungen mit Gewinn : </translation>
    </message>
    <message>
        <source>ninguno</source>
        <translation>keiner</translation>
    </message>
</context>
<context>
    <name>HistorialFilas</name>
    <message>
        <source>Combinación</source>
        <translation>Kombination</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ficheros CSV (*.CSV)|*.CSV|</source>
        <translation>CSV-Dateien (*.CSV)|*.CSV|</translation>
    </message>
    <message>
        <source>Guardar Fichero CSV</source>
        <translation>CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Mejor premio</source>
        <translation>Bester Gewinn</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>sin premio</source>
        <translation>kein Gewinn</translation>
    </message>
</context>
<context>
    <name>HistorialSorteos</name>
    <message>
        <source>el fichero no tiene ningún sorteo</source>
        <translation>die Datei enthält keine Ziehung</translation>
    </message>
    <message>
        <source>línea </source>
        <translation>Zeile </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>Fehler beim Lesen der Datei </translation>
    </message>
    <message>
        <source>se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay </source>
        <translation>8 Felder erwartet (Datum, 5 Zahlen, 2 Sterne), vorhanden sind </translation>
    </message>
</context>
<context>
    <name>ImportarASCII</name>
    <message>
        <source>Apuesta con menos de 5 números (Apuesta </source>
        <translation>Tipp mit weniger als 5 Zahlen (Tipp </translation>
    </message>
    <message>
        <source>Apuesta con menos de 7 números (Apuesta </source>
        <translation>Tipp mit weniger als 7 Zahlen (Tipp </translation>
    </message>
    <message>
        <source>Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta </source>
        <translation>Tipps mit Sternen außerhalb des Bereichs 1-%1 (Tipp </translation>
    </message>
    <message>
        <source>Apuestas con números fuera del intervalo 1-50 (Apuesta </source>
        <translation>Tipps mit Zahlen außerhalb des Bereichs 1-50 (Tipp </translation>
    </message>
    <message>
        <source>Apuestas con números no en orden ascendente (Apuesta </source>
        <translation>Tipps mit Zahlen nicht in aufsteigender Reihenfolge (Tipp </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>Fehler beim Lesen der Datei </translation>
    </message>
    <message>
        <source>valor no numérico '%1' en la apuesta %2</source>
        <translation>nicht numerischer Wert '%1' in Tipp %2</translation>
    </message>
</context>
<context>
    <name>InformeEliminadas</name>
    <message>
        <source>1.BAJOS Y ALTOS: </source>
        <translation>1.NIEDRIGE UND HOHE: </translation>
    </message>
    <message>
        <source>10.POSICIONES: </source>
        <translation>10.POSITIONEN: </translation>
    </message>
    <message>
        <source>2.DECENAS: </source>
        <translation>2.ZEHNER: </translation>
    </message>
    <message>
        <source>3.DISTANCIAS: </source>
        <translation>3.ABSTÄNDE: </translation>
    </message>
    <message>
        <source>4.GRUPOS DE NUMEROS: </source>
        <translation>4.ZAHLENGRUPPEN: </translation>
    </message>
    <message>
        <source>5.PARES E IMPARES: </source>
        <translation>5.GERADE UND UNGERADE: </translation>
    </message>
    <message>
        <source>6.SEGUIDOS: </source>
        <translation>6.FOLGEZAHLEN: </translation>
    </message>
    <message>
        <source>7.SUMAS: </source>
        <translation>7.SUMMEN: </translation>
    </message>
    <message>
        <source>8.TERMINACIONES: </source>
        <translation>8.ENDZIFFERN: </translation>
    </message>
    <message>
        <source>9.GRUPOS RELACIONADOS: </source>
        <translation>9.VERKNÜPFTE GRUPPEN: </translation>
    </message>
    <message>
        <source>Eliminadas por cada Filtro Activo:</source>
        <translation>Entfernt durch jeden aktiven Filter:</translation>
    </message>
    <message>
        <source>TOTAL Apuestas Condicionadas: </source>
        <translation>GESAMT gefilterte Tipps: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Eliminadas: </source>
        <translation>GESAMT entfernte Tipps: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Iniciales: </source>
        <translation>GESAMT anfängliche Tipps: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas en Reducción: </source>
        <translation>GESAMT Tipps nach Reduktion: </translation>
    </message>
</context>
<context>
    <name>InformeImpreso</name>
    <message>
        <source>página %1 de %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>InformeResumen</name>
    <message>
        <source>Base desde Fichero : </source>
        <translation>Basis aus Datei    : </translation>
    </message>
    <message>
        <source>COMBINACION</source>
        <translation>KOMBINATION</translation>
    </message>
    <message>
        <source>ESTRELLAS:</source>
        <translation>STERNE:</translation>
    </message>
    <message>
        <source>FILTROS</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>Importe            : </source>
        <translation>Einsatz            : </translation>
    </message>
    <message>
        <source>NUMEROS:</source>
        <translation>ZAHLEN:</translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Kombinationsname   : </translation>
    </message>
    <message>
        <source>Nº de Apuestas     : </source>
        <translation>Anzahl Tipps       : </translation>
    </message>
    <message>
        <source>Programa           : ZORVAN </source>
        <translation>Programm           : ZORVAN </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>ZUSAMMENFASSUNG</translation>
    </message>
</context>
<context>
    <name>InformesDetallados</name>
    <message>
        <source>Apuestas ..... : </source>
        <translation>Tipps ........ : </translation>
    </message>
    <message>
        <source>Combinación ganadora: </source>
        <translation>Gewinnkombination . : </translation>
    </message>
    <message>
        <source>Condicionadas  : </source>
        <translation>Gefilterte ... : </translation>
    </message>
    <message>
        <source>Estrellas .... : </source>
        <translation>Sterne ....... : </translation>
    </message>
    <message>
        <source>Fecha ........ : </source>
        <translation>Datum ........ : </translation>
    </message>
    <message>
        <source>Fecha ............. : </source>
        <translation>Datum ............. : </translation>
    </message>
    <message>
        <source>INFORME DE APUESTAS</source>
        <translation>TIPPBERICHT</translation>
    </message>
    <message>
        <source>INFORME DEL ESCRUTINIO</source>
        <translation>AUSWERTUNGSBERICHT</translation>
    </message>
    <message>
        <source>Iniciales .... : </source>
        <translation>Anfängliche .. : </translation>
    </message>
    <message>
        <source>Números ...... : </source>
        <translation>Zahlen ....... : </translation>
    </message>
    <message>
        <source>Precio ....... : </source>
        <translation>Einsatz ...... : </translation>
    </message>
    <message>
        <source>Reducidas .... : </source>
        <translation>Reduzierte ... : </translation>
    </message>
    <message>
        <source>cat. </source>
        <translation>Kl. </translation>
    </message>
</context>
<context>
    <name>LecturaBase</name>
    <message>
        <source>COMBINACION GANADORA</source>
        <translation>GEWINNKOMBINATION</translation>
    </message>
    <message>
        <source>ESTRELLAS MAYORES DE %1</source>
        <translation>STERNE GRÖSSER ALS %1</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>NUMEROS</source>
        <translation>ZAHLEN</translation>
    </message>
    <message>
        <source>REDUCCION</source>
        <translation>REDUKTION</translation>
    </message>
    <message>
        <source>más de 7 valores</source>
        <translation>mehr als 7 Werte</translation>
    </message>
</context>
<context>
    <name>LecturaFiltros</name>
    <message>
        <source>más de 4 subgrupos en el grupo %1</source>
        <translation>mehr als 4 Untergruppen in Gruppe %1</translation>
    </message>
</context>
<context>
    <name>LecturaPlantilla</name>
    <message>
        <source>Modelo de boleto «%1»: %2</source>
        <translation>Spielscheinmodell „%1“: %2</translation>
    </message>
    <message>
        <source>campo desconocido «%1»</source>
        <translation>unbekanntes Feld „%1“</translation>
    </message>
    <message>
        <source>campo repetido «%1»</source>
        <translation>Feld „%1“ doppelt angegeben</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto</source>
        <translation>das Dokument muss ein Objekt sein</translation>
    </message>
    <message>
        <source>falta el campo «%1»</source>
        <translation>Feld „%1“ fehlt</translation>
    </message>
    <message>
        <source>no es JSON válido (%1 en el byte %2)</source>
        <translation>kein gültiges JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>no se puede leer (</source>
        <translation>kann nicht gelesen werden (</translation>
    </message>
    <message>
        <source>ocupa más de 64 KiB</source>
        <translation>ist größer als 64 KiB</translation>
    </message>
    <message>
        <source>«%1» debe ser un color #RRGGBB</source>
        <translation>„%1“ muss eine Farbe #RRGGBB sein</translation>
    </message>
    <message>
        <source>«%1» debe ser un número entero de %2 a %3</source>
        <translation>„%1“ muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>«%1» debe ser un objeto</source>
        <translation>„%1“ muss ein Objekt sein</translation>
    </message>
    <message>
        <source>«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control</source>
        <translation>„%1“ muss ein Text mit 1 bis %2 Zeichen ohne Steuerzeichen sein</translation>
    </message>
    <message>
        <source>«%1» debe ser una lista de %2 a %3 elementos</source>
        <translation>„%1“ muss eine Liste mit %2 bis %3 Elementen sein</translation>
    </message>
    <message>
        <source>«%1» debe tener «down» o «across», solo uno</source>
        <translation>„%1“ muss entweder „down“ oder „across“ haben, nur eines davon</translation>
    </message>
    <message>
        <source>«%1» se sale del boleto</source>
        <translation>„%1“ liegt außerhalb des Spielscheins</translation>
    </message>
    <message>
        <source>«format» debe ser "%1"</source>
        <translation>„format“ muss "%1" sein</translation>
    </message>
</context>
<context>
    <name>LineasFichero</name>
    <message>
        <source>el fichero ha cambiado mientras se leía</source>
        <translation>die Datei wurde während des Lesens geändert</translation>
    </message>
    <message>
        <source>error al leer el fichero</source>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>línea demasiado larga</source>
        <translation>Zeile zu lang</translation>
    </message>
</context>
<context>
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>Das Spiel mit %1 Sternen wird beim nächsten Start des Programms verwendet.</translation>
    </message>
</context>
<context>
    <name>LogicaImprimir</name>
    <message>
        <source> Apuestas</source>
        <translation> Tipps</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source> : Debe rellenar al menos un acierto</source>
        <translation> : Sie müssen mindestens einen Treffer angeben</translation>
    </message>
    <message>
        <source> : No ha marcado ningún número y hay aciertos seleccionados</source>
        <translation> : Keine Zahl markiert, aber Treffer ausgewählt</translation>
    </message>
    <message>
        <source> APUESTAS</source>
        <translation> TIPPS</translation>
    </message>
    <message>
        <source> apuestas)</source>
        <translation> Tipps)</translation>
    </message>
    <message>
        <source>AVISO : La Base fue importada desde el fichero en ASCII:</source>
        <translation>HINWEIS : Die Basis wurde aus der ASCII-Datei importiert:</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>HINWEIS: SIE MÜSSEN MINDESTENS 2 STERNE WÄHLEN</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS</source>
        <translation>HINWEIS: SIE MÜSSEN MINDESTENS 5 ZAHLEN WÄHLEN</translation>
    </message>
    <message>
        <source>AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS</source>
        <translation>HINWEIS: SIE MÜSSEN GENAU 2 STERNE WÄHLEN</translation>
    </message>
    <message>
        <source>AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR</source>
        <translation>HINWEIS: ZUM AUSWERTEN MÜSSEN 5 ZAHLEN UND 2 STERNE GEWÄHLT WERDEN</translation>
    </message>
    <message>
        <source>AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, </source>
        <translation>HINWEIS: Beim Importieren einiger Tipps wurden andere Werte als (01,02,...,50) erkannt, </translation>
    </message>
    <message>
        <source>AVISO: Se han importado 0 apuestas.</source>
        <translation>HINWEIS: Es wurden 0 Tipps importiert.</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 2 estrellas</source>
        <translation>HINWEIS: Sie müssen 2 Sterne markieren</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 5 números</source>
        <translation>HINWEIS: Sie müssen 5 Zahlen markieren</translation>
    </message>
    <message>
        <source>Analizando ...</source>
        <translation>Wird analysiert ...</translation>
    </message>
    <message>
        <source>Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho fichero.</source>
        <translation>Sie müssen sie mit der Option 'Aus Datei' erneut importieren, wenn Ihre Kombination von dieser Datei ausgehen soll.</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?</source>
        <translation>DIE DATEI EXISTIERT BEREITS. MÖCHTEN SIE SIE ÜBERSCHREIBEN?</translation>
    </message>
    <message>
        <source>ERROR AL ABRIR EL FICHERO</source>
        <translation>FEHLER BEIM ÖFFNEN DER DATEI</translation>
    </message>
    <message>
        <source>ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS</source>
        <translation>FEHLER BEIM ERZEUGEN DER DATEI IM EDITOR</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO</source>
        <translation>FEHLER BEIM SPEICHERN DER DATEI</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO CON LA REDUCCION</source>
        <translation>FEHLER BEIM SPEICHERN DER DATEI MIT DER REDUKTION</translation>
    </message>
    <message>
        <source>ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO</source>
        <translation>FEHLER BEIM IMPORTIEREN DER DATEI, DATEI NICHT IMPORTIERT</translation>
    </message>
    <message>
        <source>ERROR en GRUPO</source>
        <translation>FEHLER in GRUPPE</translation>
    </message>
    <message>
        <source>ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)</source>
        <translation>FEHLER: Einer ZIEL-Zahl (rot) ist keine AUSGANGS-Zahl zugeordnet (Auswahllisten ausfüllen)</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>FEHLER: Die Anzahl der gewählten Sterne im ZIEL-System (rot) weicht vom AUSGANGS-System ab</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>FEHLER: Die Anzahl der gewählten Zahlen im ZIEL-System (rot) weicht vom AUSGANGS-System ab</translation>
    </message>
    <message>
        <source>ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS</source>
        <translation>FEHLER: SIE MÜSSEN DIE FELDER DES SPIELSCHEINBEREICHS AUSFÜLLEN</translation>
    </message>
    <message>
        <source>ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y </source>
        <translation>FEHLER: GÜLTIGER SPIELSCHEINBEREICH IST 1 BIS </translation>
    </message>
    <message>
        <source>ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y </source>
        <translation>FEHLER: GÜLTIGE SPIELSCHEINNUMMERN SIND 1 BIS </translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0</source>
        <translation>FEHLER: DIE ANZAHL DER ZU ERZEUGENDEN TIPPS MUSS GRÖSSER ALS 0 SEIN</translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL (tiene </source>
        <translation>FEHLER: DIE ANZAHL DER ZU ERZEUGENDEN TIPPS MUSS KLEINER ODER GLEICH DER ANZAHL DER TIPPS DES VOLLSYSTEMS SEIN (es hat </translation>
    </message>
    <message>
        <source>ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada</source>
        <translation>FEHLER: Dieser Stern des AUSGANGS-Systems ist bereits gewählt</translation>
    </message>
    <message>
        <source>ERROR: Ese número del sistema ORIGEN ya esta seleccionado</source>
        <translation>FEHLER: Diese Zahl des AUSGANGS-Systems ist bereits gewählt</translation>
    </message>
    <message>
        <source>ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO</source>
        <translation>FEHLER: HILFEDATEI(ayudaZORVANDIA.pdf) NICHT GEFUNDEN ODER FEHLERHAFT</translation>
    </message>
    <message>
        <source>ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS</source>
        <translation>FEHLER: ES SIND MEHR ALS 2 STERNE GEWÄHLT</translation>
    </message>
    <message>
        <source>ERROR: Hay 0 apuestas importadas</source>
        <translation>FEHLER: Es wurden 0 Tipps importiert</translation>
    </message>
    <message>
        <source>ERROR: La distancia máxima debe ser mayor que la mínima</source>
        <translation>FEHLER: Der Höchstabstand muss größer als der Mindestabstand sein</translation>
    </message>
    <message>
        <source>ERROR: La suma máxima debe ser menor que 240</source>
        <translation>FEHLER: Die Höchstsumme muss kleiner als 240 sein</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima debe ser mayor que 15</source>
        <translation>FEHLER: Die Mindestsumme muss größer als 15 sein</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima no puede ser mayor que la suma máxima</source>
        <translation>FEHLER: Die Mindestsumme darf nicht größer als die Höchstsumme sein</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 1</source>
        <translation>FEHLER: SYSTEM 1 IST NICHT GELADEN</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 2</source>
        <translation>FEHLER: SYSTEM 2 IST NICHT GELADEN</translation>
    </message>
    <message>
        <source>ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO</source>
        <translation>FEHLER: ES GIBT KEIN ERZEUGTES SYSTEM ZUM SPEICHERN</translation>
    </message>
    <message>
        <source>ERROR: NO HAY SIGUIENTE BOLETO</source>
        <translation>FEHLER: ES GIBT KEINEN NÄCHSTEN SPIELSCHEIN</translation>
    </message>
    <message>
        <source>ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA</source>
        <translation>FEHLER: DAS BILD WURDE IM ANGEGEBENEN PFAD NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES</source>
        <translation>FEHLER: DIE GARANTIEN UND PROZENTSÄTZE WURDEN NICHT BERECHNET</translation>
    </message>
    <message>
        <source>ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS</source>
        <translation>FEHLER: SPEICHERN NICHT MÖGLICH, DAS ERGEBNISSYSTEM HAT 0 TIPPS</translation>
    </message>
    <message>
        <source>ERROR: No hay apuestas generadas</source>
        <translation>FEHLER: Es wurden keine Tipps erzeugt</translation>
    </message>
    <message>
        <source>ERROR: No se permiten valores nulos</source>
        <translation>FEHLER: Leere Werte sind nicht erlaubt</translation>
    </message>
    <message>
        <source>ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR</source>
        <translation>FEHLER: BEIM DRUCKEN IST EIN FEHLER AUFGETRETEN</translation>
    </message>
    <message>
        <source>ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones</source>
        <translation>FEHLER: Nach dem Filtern bleiben 0 Tipps übrig, ändern Sie die Bedingungen</translation>
    </message>
    <message>
        <source>ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente</source>
        <translation>FEHLER: Wenn „Geordnete Abstände“ aktiv ist, müssen die Differenzen der Abstände aufsteigend sein</translation>
    </message>
    <message>
        <source>ERROR: Si activa un intervalo, es obligatorio poner valores &gt; 0 en todos los demás intervalos de distancias</source>
        <translation>FEHLER: Wenn Sie einen Bereich aktivieren, müssen alle anderen Abstandsbereiche Werte &gt; 0 haben</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS</source>
        <translation>FEHLER: SIE MÜSSEN 0 STERNE WÄHLEN</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>FEHLER: SIE MÜSSEN MINDESTENS 2 STERNE WÄHLEN</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia máxima esta en blanco</source>
        <translation>FEHLER: Ein Wert für den Höchstabstand ist leer</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia mínima esta en blanco</source>
        <translation>FEHLER: Ein Wert für den Mindestabstand ist leer</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones máxima esta en blanco</source>
        <translation>FEHLER: Der Wert der maximalen Endziffernsumme ist leer</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones mínima esta en blanco</source>
        <translation>FEHLER: Der Wert der minimalen Endziffernsumme ist leer</translation>
    </message>
    <message>
        <source>ERROR: la suma de terminaciones máxima debe ser mayor que la mínima</source>
        <translation>FEHLER: Die maximale Endziffernsumme muss größer als die minimale sein</translation>
    </message>
    <message>
        <source>ERRORES detectados al abrir la BASE:</source>
        <translation>FEHLER beim Öffnen der BASIS:</translation>
    </message>
    <message>
        <source>El fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07</source>
        <translation>Die Datei muss folgendes Format haben: 01020304050607 oder 0102030405*0607 oder 01,02,03,04,05+06,07 oder 01 02 03 04 05 06 07</translation>
    </message>
    <message>
        <source>HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>ES GIBT EINE IMPORTIERTE DATEI, DIE GELÖSCHT WIRD. MÖCHTEN SIE TROTZDEM FORTFAHREN?</translation>
    </message>
    <message>
        <source>INTRODUZCA UN NOMBRE DE FICHERO</source>
        <translation>GEBEN SIE EINEN DATEINAMEN EIN</translation>
    </message>
    <message>
        <source>NO EXISTE NINGUN FICHERO CON ESE NOMBRE</source>
        <translation>ES GIBT KEINE DATEI MIT DIESEM NAMEN</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>DIE AKTUELLE KOMBINATION WURDE NICHT IN XML GESPEICHERT. MÖCHTEN SIE TROTZDEM FORTFAHREN?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?</source>
        <translation>DIE AKTUELLE KOMBINATION WURDE NICHT IN XML GESPEICHERT. MÖCHTEN SIE SIE TROTZDEM ZURÜCKSETZEN?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?</source>
        <translation>DIE AKTUELLE KOMBINATION WURDE NICHT IN XML GESPEICHERT. MÖCHTEN SIE TROTZDEM BEENDEN?</translation>
    </message>
    <message>
        <source>No puede haber más condiciones que subgrupos activados</source>
        <translation>Es kann nicht mehr Bedingungen als aktivierte Untergruppen geben</translation>
    </message>
    <message>
        <source>SOLO SE PUEDEN IMPORTAR </source>
        <translation>IMPORTIERBAR SIND NUR </translation>
    </message>
    <message>
        <source>Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?</source>
        <translation>Es wurden mehr als 3.000.000 Tipps erzeugt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Si activa un subgrupo, debe de haber al menos una condición marcada</source>
        <translation>Wenn Sie eine Untergruppe aktivieren, muss mindestens eine Bedingung markiert sein</translation>
    </message>
    <message>
        <source>dichos caracteres han sido sustituidos por el 01.</source>
        <translation>diese Zeichen wurden durch 01 ersetzt.</translation>
    </message>
    <message>
        <source>estrella fuera de 1..%1: </source>
        <translation>Stern außerhalb von 1..%1: </translation>
    </message>
    <message>
        <source>estrella repetida: </source>
        <translation>doppelter Stern: </translation>
    </message>
    <message>
        <source>número fuera de 1..%1: </source>
        <translation>Zahl außerhalb von 1..%1: </translation>
    </message>
    <message>
        <source>número repetido: </source>
        <translation>doppelte Zahl: </translation>
    </message>
    <message>
        <source>¿ IMPRIMIR TODOS LOS BOLETOS ?</source>
        <translation>ALLE SPIELSCHEINE DRUCKEN?</translation>
    </message>
</context>
<context>
    <name>ModelosUsuario</name>
    <message>
        <source>Hay más de %1 modelos de boleto en «%2»; el resto no se lee.</source>
        <translation>Es gibt mehr als %1 Spielscheinmodelle in „%2“; der Rest wird nicht gelesen.</translation>
    </message>
    <message>
        <source>el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo incorporado (820, 830)</source>
        <translation>der Name muss aus 1 bis 32 Buchstaben, Ziffern, „-“ oder „_“ bestehen und darf nicht der eines eingebauten Modells sein (820, 830)</translation>
    </message>
    <message>
        <source>no hay ningún modelo de boleto llamado %1</source>
        <translation>es gibt kein Spielscheinmodell namens %1</translation>
    </message>
</context>
<context>
    <name>ObservadoresCalc</name>
    <message>
        <source>, mejor %1 apuestas</source>
        <translation>, bestes: %1 Tipps</translation>
    </message>
    <message>
        <source>optimizando: mejor %1, prueba %2 apuestas, %3 sin cubrir, quedan %4 s</source>
        <translation>Optimierung: bestes %1, teste %2 Tipps, %3 nicht abgedeckt, noch %4 s</translation>
    </message>
    <message>
        <source>reducción: %1 %, ciclo %2</source>
        <translation>Reduktion: %1 %, Zyklus %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source> está fuera de </source>
        <translation> liegt außerhalb von </translation>
    </message>
    <message>
        <source>: falta el valor</source>
        <translation>: Wert fehlt</translation>
    </message>
    <message>
        <source>: valor vacío</source>
        <translation>: leerer Wert</translation>
    </message>
    <message>
        <source>escribir las apuestas ahí en vez de en stdout</source>
        <translation>die Tipps dorthin schreiben statt nach stdout</translation>
    </message>
    <message>
        <source>esta ayuda</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <source>estrellas del juego (por defecto las del programa, si no 11)</source>
        <translation>Sterne des Spiels (Standard: die des Programms, sonst 11)</translation>
    </message>
    <message>
        <source>hilos de trabajo: 0 todos los núcleos, 1 uno solo</source>
        <translation>Arbeits-Threads: 0 alle Kerne, 1 nur einer</translation>
    </message>
    <message>
        <source>idioma de los textos (por defecto el del programa, si no es)</source>
        <translation>Sprache der Texte (Standard: die des Programms, sonst es)</translation>
    </message>
    <message>
        <source>necesita un nombre de fichero, no uno vacío</source>
        <translation>braucht einen Dateinamen, keinen leeren</translation>
    </message>
    <message>
        <source>opción desconocida: </source>
        <translation>unbekannte Option: </translation>
    </message>
    <message>
        <source>sin línea de progreso</source>
        <translation>ohne Fortschrittszeile</translation>
    </message>
    <message>
        <source>un objeto JSON en stdout (también los fallos)</source>
        <translation>ein JSON-Objekt auf stdout (auch bei Fehlern)</translation>
    </message>
    <message>
        <source>valor no válido: </source>
        <translation>ungültiger Wert: </translation>
    </message>
</context>
<context>
    <name>PanelHistorial</name>
    <message>
        <source>Apuestas premiadas por sorteo</source>
        <translation>Gewinnende Tipps je Ziehung</translation>
    </message>
    <message>
        <source>Guarda la tabla de sorteos en un fichero CSV</source>
        <translation>Speichert die Ziehungstabelle in einer CSV-Datei</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV</source>
        <translation>&amp;CSV speichern</translation>
    </message>
</context>
<context>
    <name>PlantillaBoleto</name>
    <message>
        <source>La apuesta %1 tiene el número %2 y el modelo de boleto %3 no tiene casilla para él.</source>
        <translation>Tipp %1 enthält die Zahl %2, und das Spielscheinmodell %3 hat kein Feld dafür.</translation>
    </message>
    <message>
        <source>La apuesta %1 tiene la estrella %2 y el modelo de boleto %3 no tiene casilla para ella.</source>
        <translation>Tipp %1 enthält den Stern %2, und das Spielscheinmodell %3 hat kein Feld dafür.</translation>
    </message>
</context>
<context>
    <name>Recuentos</name>
    <message>
        <source> Estrellas</source>
        <translation> Sterne</translation>
    </message>
    <message>
        <source> Números y </source>
        <translation> Zahlen und </translation>
    </message>
</context>
<context>
    <name>RegistroErroresXML</name>
    <message>
        <source>%1 fuera del intervalo %2..%3</source>
        <translation>%1 außerhalb des Bereichs %2..%3</translation>
    </message>
    <message>
        <source>'%1' no es un número entero</source>
        <translation>'%1' ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>falta el atributo '%1' en &lt;%2&gt;</source>
        <translation>Attribut '%1' fehlt in &lt;%2&gt;</translation>
    </message>
    <message>
        <source>más de 7 valores en '%1'</source>
        <translation>mehr als 7 Werte in '%1'</translation>
    </message>
</context>
<context>
    <name>SeccionesFiltrosInforme</name>
    <message>
        <source>Aciertos en algún Subgrupo: </source>
        <translation>Treffer in einer Untergruppe: </translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GRUPPE </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Números en Subgrupo </source>
        <translation>Zahlen in Untergruppe </translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>SeguimientoProceso</name>
    <message>
        <source>de %1 a %2 apuestas en %3</source>
        <translation>von %1 auf %2 Tipps in %3</translation>
    </message>
</context>
<context>
    <name>SistemasPropios</name>
    <message>
        <source>ERROR: %1 estrellas destino y el sistema origen usa %2</source>
        <translation>FEHLER: %1 Zielsterne, aber das Ausgangssystem verwendet %2</translation>
    </message>
    <message>
        <source>ERROR: %1 números destino y el sistema origen usa %2</source>
        <translation>FEHLER: %1 Zielzahlen, aber das Ausgangssystem verwendet %2</translation>
    </message>
    <message>
        <source>El sistema origen usa %1 números y hay %2 números destino: %3 no irán en ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. ¿Traducirlo así?</source>
        <translation>Das Ausgangssystem verwendet %1 Zahlen, und es gibt %2 Zielzahlen: %3 kommen in keinem Tipp vor. Die Garantie bleibt erhalten, wenn das System für %2 Zahlen gedacht ist. Soll es so übertragen werden?</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosBiblioteca</name>
    <message>
        <source>%1 números · garantía %2 · %3 apuestas</source>
        <translation>%1 Zahlen · Garantie %2 · %3 Tipps</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosSesion</name>
    <message>
        <source>Guardar las apuestas finales</source>
        <translation>Endtipps speichern</translation>
    </message>
</context>
<context>
    <name>Subcomandos</name>
    <message>
        <source> (¿quería decir %1?)</source>
        <translation> (meinten Sie %1?)</translation>
    </message>
    <message>
        <source>error de escritura</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>orden desconocida: </source>
        <translation>unbekannter Befehl: </translation>
    </message>
</context>
<context>
    <name>TablaCalc</name>
    <message>
        <source> está fuera de (0, %1]</source>
        <translation> liegt außerhalb von (0, %1]</translation>
    </message>
    <message>
        <source>ahora se escribe %1 %2</source>
        <translation>heißt jetzt %1 %2</translation>
    </message>
    <message>
        <source>apuntar a K apuestas en vez de un porcentaje</source>
        <translation>K Tipps anstreben statt eines Prozentsatzes</translation>
    </message>
    <message>
        <source>con --optimize: S cuenta segundos de CPU de cada cadena, no de reloj (el mismo trabajo en una máquina ocupada)</source>
        <translation>mit --optimize: S zählt die CPU-Sekunden jeder Kette, nicht die der Uhr (dieselbe Arbeit auf einem ausgelasteten Rechner)</translation>
    </message>
    <message>
        <source>con --optimize: parar tras N movimientos</source>
        <translation>mit --optimize: nach N Schritten anhalten</translation>
    </message>
    <message>
        <source>con ciclos: parar tras C ciclos (1 sin --seconds)</source>
        <translation>mit Zyklen: nach C Zyklen anhalten (1 ohne --seconds)</translation>
    </message>
    <message>
        <source>con ciclos: parar tras S segundos</source>
        <translation>mit Zyklen: nach S Sekunden anhalten</translation>
    </message>
    <message>
        <source>cubrir el P % de las candidatas (por defecto 100)</source>
        <translation>P % der Kandidaten abdecken (Standard 100)</translation>
    </message>
    <message>
        <source>después buscar S segundos un sistema menor (garantías 1..3)</source>
        <translation>danach S Sekunden lang ein kleineres System suchen (Garantien 1..3)</translation>
    </message>
    <message>
        <source>escribir las apuestas finales, una por línea</source>
        <translation>die Endtipps ausgeben, einen pro Zeile</translation>
    </message>
    <message>
        <source>estrellas marcadas (1..%1)</source>
        <translation>markierte Sterne (1..%1)</translation>
    </message>
    <message>
        <source>estrellas: 0 "2 (n)", 1 "1 (n-1)", 2 "Al azar", 3 "Secuencial"</source>
        <translation>Sterne: 0 "2 (n)", 1 "1 (n-1)", 2 "Zufällig", 3 "Sequenziell"</translation>
    </message>
    <message>
        <source>garantía: 0 "5 (n)", 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"</source>
        <translation>Garantie: 0 "5 (n)", 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"</translation>
    </message>
    <message>
        <source>números marcados, p. ej. 1-10,15,20 (1..50)</source>
        <translation>markierte Zahlen, z. B. 1-10,15,20 (1..50)</translation>
    </message>
    <message>
        <source>repetir la búsqueda con nuevos órdenes (por defecto)</source>
        <translation>die Suche mit neuen Reihenfolgen wiederholen (Standard)</translation>
    </message>
    <message>
        <source>semilla de la optimización (por defecto 1234)</source>
        <translation>Startwert der Optimierung (Standard 1234)</translation>
    </message>
    <message>
        <source>una sola pasada</source>
        <translation>nur ein Durchlauf</translation>
    </message>
    <message>
        <source>ya no se acepta: use --target-bets K</source>
        <translation>wird nicht mehr angenommen: verwenden Sie --target-bets K</translation>
    </message>
    <message>
        <source>órdenes de los ciclos según el reloj</source>
        <translation>Reihenfolgen der Zyklen nach der Uhrzeit</translation>
    </message>
</context>
<context>
    <name>TablaTextosForm1</name>
    <message>
        <source>    Calcular</source>
        <translation>    Berechnen</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Desarrollos</source>
        <translation>&amp;Systeme</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Utilidades</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>1.Bajos y Altos</source>
        <translation>1.Niedrige und Hohe</translation>
    </message>
    <message>
        <source>10.Posiciones</source>
        <translation>10.Positionen</translation>
    </message>
    <message>
        <source>2.Decenas</source>
        <translation>2.Zehner</translation>
    </message>
    <message>
        <source>3.Distancias</source>
        <translation>3.Abstände</translation>
    </message>
    <message>
        <source>4.Grupos de números</source>
        <translation>4.Zahlengruppen</translation>
    </message>
    <message>
        <source>5.Pares e Impares</source>
        <translation>5.Gerade und Ungerade</translation>
    </message>
    <message>
        <source>6.Seguidos</source>
        <translation>6.Folgezahlen</translation>
    </message>
    <message>
        <source>7.Sumas</source>
        <translation>7.Summen</translation>
    </message>
    <message>
        <source>8.Terminaciones</source>
        <translation>8.Endziffern</translation>
    </message>
    <message>
        <source>9.Grupos Relacionados</source>
        <translation>9.Verknüpfte Gruppen</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Abrir Base en XML</source>
        <translation>Basis in XML öffnen</translation>
    </message>
    <message>
        <source>Abrir una BASE y filtros en XML</source>
        <translation>Eine BASIS mit Filtern in XML öffnen</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Eine Kombination in ASCII öffnen</translation>
    </message>
    <message>
        <source>Acerca de ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>Activa y desactiva el modo Aleatorio</source>
        <translation>Schaltet den Zufallsmodus ein und aus</translation>
    </message>
    <message>
        <source>Activa y desactiva los ciclos en la reducción</source>
        <translation>Schaltet die Zyklen bei der Reduktion ein und aus</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Algebra de Combinaciones</source>
        <translation>Kombinationsalgebra</translation>
    </message>
    <message>
        <source>Análisis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Apu. Iniciales :</source>
        <translation>Anfängliche Tipps :</translation>
    </message>
    <message>
        <source>Apu. reducidas :</source>
        <translation>Reduzierte Tipps :</translation>
    </message>
    <message>
        <source>Apu.condicionadas :</source>
        <translation>Gefilterte Tipps :</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Buscar un sistema menor con la misma garantía</source>
        <translation>Ein kleineres System mit derselben Garantie suchen</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate</comment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate Combination</comment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Calcular Combinación</source>
        <translation>Kombination berechnen</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>Comprobar Versión</source>
        <translation>Version prüfen</translation>
    </message>
    <message>
        <source>Desactiva todos los filtros sin borrarlos</source>
        <translation>Deaktiviert alle Filter, ohne sie zu löschen</translation>
    </message>
    <message>
        <source>Desde cero ...</source>
        <translation>Von Grund auf ...</translation>
    </message>
    <message>
        <source>Desde fichero</source>
        <translation>Aus Datei</translation>
    </message>
    <message>
        <source>Escrutador</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Estrellas :</source>
        <translation>Sterne :</translation>
    </message>
    <message>
        <source>Fichero :</source>
        <translation>Datei :</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Garantías</source>
        <translation>Garantien</translation>
    </message>
    <message>
        <source>Garantías y Premios</source>
        <translation>Garantien und Gewinne</translation>
    </message>
    <message>
        <source>Genera X apuestas al azar</source>
        <translation>Erzeugt X zufällige Tipps</translation>
    </message>
    <message>
        <source>Genera X estrellas al azar</source>
        <translation>Erzeugt X zufällige Sterne</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Erzeugt X zufällige Zahlen</translation>
    </message>
    <message>
        <source>Generador de Apuestas</source>
        <translation>Tippgenerator</translation>
    </message>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Wird gespeichert, bitte warten ...</translation>
    </message>
    <message>
        <source>Guardar Base en XML</source>
        <translation>Basis in XML speichern</translation>
    </message>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Tipps im ASCII-Modus speichern</translation>
    </message>
    <message>
        <source>Guardar modo ASCII</source>
        <translation>Im ASCII-Modus speichern</translation>
    </message>
    <message>
        <source>Guardar una BASE y filtros en XML</source>
        <translation>Eine BASIS mit Filtern in XML speichern</translation>
    </message>
    <message>
        <source>Imprimir Boletos</source>
        <translation>Spielscheine drucken</translation>
    </message>
    <message>
        <source>Imprimir Combinación</source>
        <translation>Kombination drucken</translation>
    </message>
    <message>
        <source>Imprimir informe de apuestas detallado</source>
        <translation>Detaillierten Tippbericht drucken</translation>
    </message>
    <message>
        <source>Inicializa a 100 el %</source>
        <translation>Setzt % auf 100 zurück</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación (filtros, números y estrellas)</source>
        <translation>Setzt die ganze Kombination zurück (Filter, Zahlen und Sterne)</translation>
    </message>
    <message>
        <source>Inicializa todas las estrellas</source>
        <translation>Setzt alle Sterne zurück</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Setzt alle Zahlen zurück</translation>
    </message>
    <message>
        <source>Juego de 12 estrellas</source>
        <translation>Spiel mit 12 Sternen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta columna</source>
        <translation>Markiert/entmarkiert diese Spalte</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta fila</source>
        <translation>Markiert/entmarkiert diese Zeile</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos</source>
        <translation>Zeigt im Editor eine Zusammenfassung der BASIS-Kombination und ihrer aktiven Filter</translation>
    </message>
    <message>
        <source>Nueva Base en XML</source>
        <translation>Neue Basis in XML</translation>
    </message>
    <message>
        <source>NºApues.</source>
        <translation>Anz. Tipps</translation>
    </message>
    <message>
        <source>Número de apuestas eliminadas por el filtro</source>
        <translation>Anzahl der durch den Filter entfernten Tipps</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Opciones de reducción</source>
        <translation>Reduktionsoptionen</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Selecciona todas las estrellas</source>
        <translation>Wählt alle Sterne aus</translation>
    </message>
    <message>
        <source>Selecciona todos los números</source>
        <translation>Wählt alle Zahlen aus</translation>
    </message>
    <message>
        <source>Sistemas Propios</source>
        <translation>Eigene Systeme</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Typ :</translation>
    </message>
    <message>
        <source>Ver Informe de Apuestas Eliminadas</source>
        <translation>Bericht der entfernten Tipps anzeigen</translation>
    </message>
    <message>
        <source>Ver Resumen de Filtros</source>
        <translation>Filterübersicht anzeigen</translation>
    </message>
    <message>
        <source>Ver informe de apuestas eliminadas en el Bloc de Notas</source>
        <translation>Bericht der entfernten Tipps im Editor anzeigen</translation>
    </message>
    <message>
        <source>Ver las apuestas en el Bloc de Notas</source>
        <translation>Die Tipps im Editor anzeigen</translation>
    </message>
    <message>
        <source>Web: </source>
        <translation>Web: </translation>
    </message>
</context>
<context>
    <name>TextosAccesibles</name>
    <message>
        <source>, marcada</source>
        <translation>, markiert</translation>
    </message>
    <message>
        <source>, marcado</source>
        <translation>, markiert</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>number</comment>
        <translation>, nicht markiert</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>star</comment>
        <translation>, nicht markiert</translation>
    </message>
    <message>
        <source>Botón de imagen; Espacio o Intro lo pulsa</source>
        <translation>Bildschaltfläche; Leertaste oder Eingabetaste drückt sie</translation>
    </message>
    <message>
        <source>Estrella </source>
        <translation>Stern </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Las flechas mueven; Espacio o Intro marca o desmarca</source>
        <translation>Die Pfeiltasten bewegen; Leertaste oder Eingabetaste markiert oder hebt die Markierung auf</translation>
    </message>
    <message>
        <source>Número </source>
        <translation>Zahl </translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
</context>
<context>
    <name>TextosForm1</name>
    <message>
        <source>Copiar apuestas</source>
        <translation>Tipps kopieren</translation>
    </message>
</context>
<context>
    <name>TextosImprimir</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>1. Margen Izquierdo :</source>
        <translation>1. Linker Rand :</translation>
    </message>
    <message>
        <source>2. Margen Superior  :</source>
        <translation>2. Oberer Rand :</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>APUESTAS por BOLETO :</source>
        <translation>TIPPS pro SPIELSCHEIN :</translation>
    </message>
    <message>
        <source>BASE ..... :</source>
        <translation>BASIS .... :</translation>
    </message>
    <message>
        <source>BOLETOS :</source>
        <translation>SPIELSCHEINE :</translation>
    </message>
    <message>
        <source>Boleto anterior</source>
        <translation>Vorheriger Spielschein</translation>
    </message>
    <message>
        <source>Boleto siguiente</source>
        <translation>Nächster Spielschein</translation>
    </message>
    <message>
        <source>Ca&amp;libración</source>
        <translation>Ka&amp;librierung</translation>
    </message>
    <message>
        <source>Gráfico de Ayuda Reverso de los boletos</source>
        <translation>Hilfegrafik: Rückseite der Spielscheine</translation>
    </message>
    <message>
        <source>IMPRESORA :</source>
        <translation>DRUCKER :</translation>
    </message>
    <message>
        <source>IMPRIMIR TODOS LOS BOLETOS</source>
        <translation>ALLE SPIELSCHEINE DRUCKEN</translation>
    </message>
    <message>
        <source>IMPRIMIR UN INTERVALO DE BOLETOS</source>
        <translation>EINEN BEREICH VON SPIELSCHEINEN DRUCKEN</translation>
    </message>
    <message>
        <source>IMPRIMIR UN SOLO BOLETO</source>
        <translation>EINEN EINZELNEN SPIELSCHEIN DRUCKEN</translation>
    </message>
    <message>
        <source>INTERVALO :</source>
        <translation>BEREICH :</translation>
    </message>
    <message>
        <source>Imp. &amp;Sigu.</source>
        <translation>&amp;Nächsten drucken</translation>
    </message>
    <message>
        <source>Imprime el contorno de todas las casillas del modelo para ajustar los márgenes</source>
        <translation>Druckt die Umrisse aller Felder des Modells, um die Ränder einzustellen</translation>
    </message>
    <message>
        <source>Imprime el siguiente boleto</source>
        <translation>Druckt den nächsten Spielschein</translation>
    </message>
    <message>
        <source>Imprime un resumen con la información general de la combinación</source>
        <translation>Druckt eine Zusammenfassung mit den allgemeinen Informationen der Kombination</translation>
    </message>
    <message>
        <source>Imprimir Cabecera y Nº Boleto ......... :</source>
        <translation>Kopfzeile und Schein-Nr. drucken ...... :</translation>
    </message>
    <message>
        <source>Imprimir Códigos de Barras .............. :</source>
        <translation>Strichcodes drucken ............................ :</translation>
    </message>
    <message>
        <source>Imprimir Estrellas .............................. :</source>
        <translation>Sterne drucken ........................................ :</translation>
    </message>
    <message>
        <source>Nº DE BOLETO A IMPRIMIR :</source>
        <translation>NR. DES ZU DRUCKENDEN SPIELSCHEINS :</translation>
    </message>
    <message>
        <source>ORIENTACION :</source>
        <translation>AUSRICHTUNG :</translation>
    </message>
    <message>
        <source>PANEL DE IMPRESION</source>
        <translation>DRUCKEINSTELLUNGEN</translation>
    </message>
    <message>
        <source>PRECIO .. :</source>
        <translation>EINSATZ . :</translation>
    </message>
    <message>
        <source>Permite valores negativos</source>
        <translation>Erlaubt negative Werte</translation>
    </message>
    <message>
        <source>TIPO BOLETO :</source>
        <translation>SPIELSCHEINTYP :</translation>
    </message>
    <message>
        <source>TIPO DE PAPEL :</source>
        <translation>PAPIERART :</translation>
    </message>
    <message>
        <source>VISTA PREVIA</source>
        <translation>VORSCHAU</translation>
    </message>
</context>
<context>
    <name>TrabajoImpresion</name>
    <message>
        <source>Apuestas por Boleto: </source>
        <translation>Tipps pro Schein . : </translation>
    </message>
    <message>
        <source>Calibración: </source>
        <translation>Kalibrierung: </translation>
    </message>
    <message>
        <source>Combinación ...... : </source>
        <translation>Kombination ...... : </translation>
    </message>
    <message>
        <source>Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre hasta el borde del papel es su desplazamiento.</source>
        <translation>Die Lineale messen 10 cm ab dem Nullpunkt des Druckers: Was bis zum Papierrand fehlt oder übersteht, ist sein Versatz.</translation>
    </message>
    <message>
        <source>Margen izquierdo: </source>
        <translation>Linker Rand: </translation>
    </message>
    <message>
        <source>Margen superior: </source>
        <translation>Oberer Rand: </translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Kombinationsname   : </translation>
    </message>
    <message>
        <source>Nº de Apuestas ... : </source>
        <translation>Anzahl Tipps ..... : </translation>
    </message>
    <message>
        <source>Nº de Boletos .... : </source>
        <translation>Spielscheine ..... : </translation>
    </message>
    <message>
        <source>Precio ........... : </source>
        <translation>Einsatz .......... : </translation>
    </message>
    <message>
        <source>Programa : </source>
        <translation>Programm : </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>ZUSAMMENFASSUNG</translation>
    </message>
    <message>
        <source>Tipo de Boleto ... : </source>
        <translation>Spielscheintyp ... : </translation>
    </message>
</context>
<context>
    <name>ValidacionDistancias</name>
    <message>
        <source>(números 1 y 2)</source>
        <translation>(Zahlen 1 und 2)</translation>
    </message>
    <message>
        <source>(números 2 y 3)</source>
        <translation>(Zahlen 2 und 3)</translation>
    </message>
    <message>
        <source>(números 3 y 4)</source>
        <translation>(Zahlen 3 und 4)</translation>
    </message>
    <message>
        <source>(números 4 y 5)</source>
        <translation>(Zahlen 4 und 5)</translation>
    </message>
    <message>
        <source>(números del 1 al 5)</source>
        <translation>(Zahlen 1 bis 5)</translation>
    </message>
</context>
<context>
    <name>VentanaProceso</name>
    <message>
        <source>Apuestas :</source>
        <translation>Tipps :</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Vorgang anhalten</translation>
    </message>
    <message>
        <source>Precio :</source>
        <translation>Einsatz :</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Typ :</translation>
    </message>
</context>
<context>
    <name>VistaPreviaBoleto</name>
    <message>
        <source>Boleto %1 (%2 de %3)</source>
        <translation>Spielschein %1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Ningún boleto que imprimir</source>
        <translation>Kein Spielschein zu drucken</translation>
    </message>
</context>
<context>
    <name>frmAciertos</name>
    <message>
        <source>ACIERTOS</source>
        <translation>TREFFER</translation>
    </message>
    <message>
        <source>Inicializa todos los aciertos</source>
        <translation>Setzt alle Treffer zurück</translation>
    </message>
    <message>
        <source>Selecciona todos los aciertos</source>
        <translation>Wählt alle Treffer aus</translation>
    </message>
</context>
<context>
    <name>frmAlgebraControles</name>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>ALGEBRA DE COMBINACIONES</source>
        <translation>KOMBINATIONSALGEBRA</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Eine Kombination in ASCII öffnen</translation>
    </message>
    <message>
        <source>Al Azar</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Apue.:</source>
        <translation>Tipps:</translation>
    </message>
    <message>
        <source>Ascendente</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Calculando ...</source>
        <translation>Wird berechnet ...</translation>
    </message>
    <message>
        <source>Copia el sistema resultante al portapapeles</source>
        <translation>Kopiert das Ergebnissystem in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Descendente</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Dos Fijas</source>
        <translation>Zwei feste</translation>
    </message>
    <message>
        <source>Estrellas combinación resultante :</source>
        <translation>Sterne der Ergebniskombination :</translation>
    </message>
    <message>
        <source>Importar Estrellas</source>
        <translation>Sterne importieren</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación</source>
        <translation>Setzt die ganze Kombination zurück</translation>
    </message>
    <message>
        <source>Intersección Sistemas (apu. comunes)</source>
        <translation>Schnittmenge der Systeme (gem. Tipps)</translation>
    </message>
    <message>
        <source>Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.</source>
        <translation>Hinweis: Die Sterne der Kombinationen werden nicht berücksichtigt, nur die Zahlen.</translation>
    </message>
    <message>
        <source>Ordenar sistema 1:</source>
        <translation>System 1 sortieren:</translation>
    </message>
    <message>
        <source>Restar Sistemas (sistema 1-sistema 2)</source>
        <translation>Systeme subtrahieren (System 1-System 2)</translation>
    </message>
    <message>
        <source>Sin Estrellas</source>
        <translation>Ohne Sterne</translation>
    </message>
    <message>
        <source>Sistema </source>
        <translation>System </translation>
    </message>
    <message>
        <source>Sumar Sistemas (directo)</source>
        <translation>Systeme addieren (direkt)</translation>
    </message>
    <message>
        <source>Sumar Sistemas (quitando repetidas)</source>
        <translation>Systeme addieren (ohne doppelte)</translation>
    </message>
</context>
<context>
    <name>frmAlgebraPiezas</name>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Wird gespeichert, bitte warten ...</translation>
    </message>
</context>
<context>
    <name>frmAnalisis</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALYSE</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas el análisis</source>
        <translation>Zeigt die Analyse im Editor an</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Ordenar de más a menos frecuente</source>
        <translation>Vom häufigsten zum seltensten sortieren</translation>
    </message>
    <message>
        <source>Pareja</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Parejas</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Veces</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Ver análisis de parejas de estrellas</source>
        <translation>Analyse der Sternpaare anzeigen</translation>
    </message>
</context>
<context>
    <name>frmComprobarVersion</name>
    <message>
        <source>Comprobando ...</source>
        <translation>Wird geprüft ...</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Comprobar versión</source>
        <translation>Version prüfen</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Novedades</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Versión Actual</source>
        <translation>Aktuelle Version</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Zufällig</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Auswerten</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Eine Kombination in ASCII öffnen</translation>
    </message>
    <message>
        <source>Combinación actual : </source>
        <translation>Aktuelle Kombination : </translation>
    </message>
    <message>
        <source>Combinación nueva : </source>
        <translation>Neue Kombination : </translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Wie diese Tipps in vergangenen Ziehungen abgeschnitten hätten</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>AUSWERTUNG</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Wertet die Kombination aus</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Wird ausgewertet ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Gewinnsterne</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Erzeugt automatisch eine Gewinnkombination</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Druckt die Kombination</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Druckt einen detaillierten Tippbericht</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Setzt alle Zahlen zurück</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Gewinnzahlen</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Gewinnübersicht</translation>
    </message>
</context>
<context>
    <name>frmEscrutarAcciones</name>
    <message>
        <source>Abrir Fichero de Sorteos</source>
        <translation>Ziehungsdatei öffnen</translation>
    </message>
    <message>
        <source>Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|</source>
        <translation>Ziehungsdateien (*.TXT;*.CSV)|*.TXT;*.CSV|Alle Dateien (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>frmEscrutarBoletos</name>
    <message>
        <source>Avanzar boleto</source>
        <translation>Nächster Spielschein</translation>
    </message>
    <message>
        <source>Boleto : </source>
        <translation>Spielschein : </translation>
    </message>
    <message>
        <source>Boleto primero</source>
        <translation>Erster Spielschein</translation>
    </message>
    <message>
        <source>Boleto último</source>
        <translation>Letzter Spielschein</translation>
    </message>
    <message>
        <source>Ir Nº Boleto :</source>
        <translation>Gehe zu Schein Nr. :</translation>
    </message>
    <message>
        <source>Retroceder boleto</source>
        <translation>Vorheriger Spielschein</translation>
    </message>
</context>
<context>
    <name>frmEscrutarHistorial</name>
    <message>
        <source>HISTORIAL</source>
        <translation>VERLAUF</translation>
    </message>
</context>
<context>
    <name>frmFiltroALTOSBAJOS</name>
    <message>
        <source>01 al 24 : </source>
        <translation>01 bis 24 : </translation>
    </message>
    <message>
        <source>25 al 50 : </source>
        <translation>25 bis 50 : </translation>
    </message>
    <message>
        <source>BAJOS Y ALTOS</source>
        <translation>NIEDRIGE UND HOHE</translation>
    </message>
</context>
<context>
    <name>frmFiltroDECENAS</name>
    <message>
        <source>DECENAS</source>
        <translation>ZEHNER</translation>
    </message>
    <message>
        <source>del 01 al 09 : </source>
        <translation>von 01 bis 09 : </translation>
    </message>
    <message>
        <source>del 10 al 19 : </source>
        <translation>von 10 bis 19 : </translation>
    </message>
    <message>
        <source>del 20 al 29 : </source>
        <translation>von 20 bis 29 : </translation>
    </message>
    <message>
        <source>del 30 al 39 : </source>
        <translation>von 30 bis 39 : </translation>
    </message>
    <message>
        <source>del 40 al 50 : </source>
        <translation>von 40 bis 50 : </translation>
    </message>
</context>
<context>
    <name>frmFiltroDISTANCIAS</name>
    <message>
        <source>DISTANCIAS</source>
        <translation>ABSTÄNDE</translation>
    </message>
    <message>
        <source>Distancias Ordenadas :</source>
        <translation>Geordnete Abstände :</translation>
    </message>
    <message>
        <source>General (números del 1 al 5) :         -</source>
        <translation>Gesamt (Zahlen 1 bis 5) :         -</translation>
    </message>
    <message>
        <source>Números 1 y 2 :         -</source>
        <translation>Zahlen 1 und 2 :         -</translation>
    </message>
    <message>
        <source>Números 2 y 3 :         -</source>
        <translation>Zahlen 2 und 3 :         -</translation>
    </message>
    <message>
        <source>Números 3 y 4 :         -</source>
        <translation>Zahlen 3 und 4 :         -</translation>
    </message>
    <message>
        <source>Números 4 y 5 :         -</source>
        <translation>Zahlen 4 und 5 :         -</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRUPOS</name>
    <message>
        <source>GRUPO </source>
        <translation>GRUPPE </translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>ZAHLENGRUPPEN</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRURELACIONADOS</name>
    <message>
        <source>ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS</source>
        <translation>TREFFER IN EINER BELIEBIGEN UNTERGRUPPE</translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GRUPPE </translation>
    </message>
    <message>
        <source>GRUPOS RELACIONADOS</source>
        <translation>VERKNÜPFTE GRUPPEN</translation>
    </message>
    <message>
        <source>SUBGRUPO </source>
        <translation>UNTERGRUPPE </translation>
    </message>
</context>
<context>
    <name>frmFiltroPARESIMPARES</name>
    <message>
        <source>Impares</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>GERADE UND UNGERADE</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Gerade</translation>
    </message>
</context>
<context>
    <name>frmFiltroPOSICIONES</name>
    <message>
        <source>BOLA </source>
        <translation>KUGEL </translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSITIONEN</translation>
    </message>
</context>
<context>
    <name>frmFiltroSEGUIDOS</name>
    <message>
        <source>SEGUIDOS</source>
        <translation>FOLGEZAHLEN</translation>
    </message>
</context>
<context>
    <name>frmFiltroSUMAS</name>
    <message>
        <source>SUMAS</source>
        <translation>SUMMEN</translation>
    </message>
    <message>
        <source>Suma Máxima :</source>
        <translation>Höchstsumme :</translation>
    </message>
    <message>
        <source>Suma Mínima :</source>
        <translation>Mindestsumme :</translation>
    </message>
</context>
<context>
    <name>frmFiltroTERMINACIONES</name>
    <message>
        <source>Máximo valor permitido 45(09,19,29,39,49)</source>
        <translation>Größter zulässiger Wert 45(09,19,29,39,49)</translation>
    </message>
    <message>
        <source>Mínimo valor permitido 0(10,20,30,40,50)</source>
        <translation>Kleinster zulässiger Wert 0(10,20,30,40,50)</translation>
    </message>
    <message>
        <source>Suma de Terminaciones :          -</source>
        <translation>Summe der Endziffern :          -</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>ENDZIFFERN</translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Endziffer </translation>
    </message>
</context>
<context>
    <name>frmGeneradorApuestas</name>
    <message>
        <source>&amp;Desde fichero</source>
        <translation>&amp;Aus Datei</translation>
    </message>
    <message>
        <source>&amp;Generar</source>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Copia las apuestas generadas al portapapeles</source>
        <translation>Kopiert die erzeugten Tipps in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>G&amp;uardar</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>GENERAR APUESTAS ALEATORIAS POR NUMEROS</source>
        <translation>ZUFÄLLIGE TIPPS AUS ZAHLEN ERZEUGEN</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Erzeugt X zufällige Zahlen</translation>
    </message>
    <message>
        <source>Guarda las apuestas generadas en un fichero ASCII</source>
        <translation>Speichert die erzeugten Tipps in einer ASCII-Datei</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Setzt alle Zahlen zurück</translation>
    </message>
    <message>
        <source>Lleva las apuestas generadas a la ventana principal como sistema importado</source>
        <translation>Übernimmt die erzeugten Tipps als importiertes System ins Hauptfenster</translation>
    </message>
    <message>
        <source>Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.</source>
        <translation>Hinweis: Es können nur 2 Sterne gewählt werden; sie gehen unverändert in alle erzeugten Tipps ein.</translation>
    </message>
    <message>
        <source>Nº Apuestas a Generar :</source>
        <translation>Anzahl zu erzeugender Tipps :</translation>
    </message>
</context>
<context>
    <name>frmImprimir</name>
    <message>
        <source>no hay impresora elegida</source>
        <translation>kein Drucker gewählt</translation>
    </message>
</context>
<context>
    <name>frmOptimizar</name>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cuenta los segundos de CPU de cada cadena de búsqueda, no los del reloj: el mismo trabajo aunque el equipo esté ocupado</source>
        <translation>Zählt die CPU-Sekunden jeder Suchkette, nicht die Uhrzeit: dieselbe Arbeit, auch wenn der Computer ausgelastet ist</translation>
    </message>
    <message>
        <source>Optimizando...</source>
        <translation>Wird optimiert...</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Probando con :</source>
        <translation>Versuch mit :</translation>
    </message>
    <message>
        <source>Segundos :</source>
        <translation>Sekunden :</translation>
    </message>
    <message>
        <source>Segundos de CPU</source>
        <translation>CPU-Sekunden</translation>
    </message>
    <message>
        <source>Sin cubrir :</source>
        <translation>Nicht abgedeckt :</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Zeit :</translation>
    </message>
    <message>
        <source>Tiempo máximo de búsqueda, en segundos</source>
        <translation>Maximale Suchzeit in Sekunden</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropios</name>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Eine ZORVANDIA-BASIS in XML öffnen</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropiosControles</name>
    <message>
        <source>Abre un fichero XML con los números y estrellas</source>
        <translation>Öffnet eine XML-Datei mit den Zahlen und Sternen</translation>
    </message>
    <message>
        <source>Abrir fichero en ASCII :</source>
        <translation>ASCII-Datei öffnen :</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Eine Kombination in ASCII öffnen</translation>
    </message>
    <message>
        <source>Apuestas cargadas :</source>
        <translation>Geladene Tipps :</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Biblioteca :</source>
        <translation>Bibliothek :</translation>
    </message>
    <message>
        <source>Carga el sistema elegido de la biblioteca</source>
        <translation>Lädt das gewählte System aus der Bibliothek</translation>
    </message>
    <message>
        <source>Cargar</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Elegir orden :</source>
        <translation>Reihenfolge wählen :</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Erzeugt X zufällige Zahlen</translation>
    </message>
    <message>
        <source>Guarda las apuestas finales</source>
        <translation>Speichert die Endtipps</translation>
    </message>
    <message>
        <source>Imprime las apuestas finales</source>
        <translation>Druckt die Endtipps</translation>
    </message>
    <message>
        <source>SISTEMAS PROPIOS</source>
        <translation>EIGENE SYSTEME</translation>
    </message>
    <message>
        <source>Sistema Destino</source>
        <translation>Zielsystem</translation>
    </message>
    <message>
        <source>Sistema Origen</source>
        <translation>Ausgangssystem</translation>
    </message>
    <message>
        <source>Visualiza las apuestas finales en el Bloc de Notas</source>
        <translation>Zeigt die Endtipps im Editor an</translation>
    </message>
</context>
<context>
    <name>frmVentanaProceso</name>
    <message>
        <source>Ciclo actual :</source>
        <translation>Aktueller Zyklus :</translation>
    </message>
    <message>
        <source>Ciclos sin mejora :</source>
        <translation>Zyklen ohne Verbesserung :</translation>
    </message>
    <message>
        <source>Obtenida en el ciclo: </source>
        <translation>Erreicht in Zyklus: </translation>
    </message>
    <message>
        <source>Reduciendo...</source>
        <translation>Wird reduziert...</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Zeit :</translation>
    </message>
</context>
</TS>
