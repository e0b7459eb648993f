<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>Acerca de ...</source>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>El autor de ZORVANDIA</source>
        <translation>El autor de ZORVANDIA</translation>
    </message>
    <message>
        <source>Ir a </source>
        <translation>Ir a </translation>
    </message>
</context>
<context>
    <name>Ajustes</name>
    <message>
        <source> y no se puede apartar (</source>
        <translation> y no se puede apartar (</translation>
    </message>
    <message>
        <source>): se usan los valores por defecto y los ajustes de esta ejecución no se guardan</source>
        <translation>): se usan los valores por defecto y los ajustes de esta ejecución no se guardan</translation>
    </message>
    <message>
        <source>: apartado como </source>
        <translation>: apartado como </translation>
    </message>
    <message>
        <source>: no es un número entero de %1..%2; se usa el valor por defecto</source>
        <translation>: no es un número entero de %1..%2; se usa el valor por defecto</translation>
    </message>
    <message>
        <source>; se usan los valores por defecto</source>
        <translation>; se usan los valores por defecto</translation>
    </message>
    <message>
        <source>el fichero de ajustes </source>
        <translation>el fichero de ajustes </translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>no es un fichero normal</translation>
    </message>
    <message>
        <source>pasa de 1 MiB</source>
        <translation>pasa de 1 MiB</translation>
    </message>
    <message>
        <source>se ignora el ajuste </source>
        <translation>se ignora el ajuste </translation>
    </message>
</context>
<context>
    <name>AlgebraCarga</name>
    <message>
        <source> Estrellas</source>
        <translation> Estrellas</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> Números</translation>
    </message>
</context>
<context>
    <name>AlgebraSesion</name>
    <message>
        <source> apuestas más</source>
        <translation> apuestas más</translation>
    </message>
    <message>
        <source>... y </source>
        <translation>... y </translation>
    </message>
    <message>
        <source>Apuestas del sistema resultante: </source>
        <translation>Apuestas del sistema resultante: </translation>
    </message>
    <message>
        <source>Guardar Sistema</source>
        <translation>Guardar Sistema</translation>
    </message>
</context>
<context>
    <name>Analisis</name>
    <message>
        <source> (de más a menos frecuente)</source>
        <translation> (de más a menos frecuente)</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALISIS</translation>
    </message>
    <message>
        <source>Apuestas : </source>
        <translation>Apuestas : </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Parejas de estrellas</source>
        <translation>Parejas de estrellas</translation>
    </message>
</context>
<context>
    <name>Ayuda</name>
    <message>
        <source>
Opciones comunes:
</source>
        <translation>
Opciones comunes:
</translation>
    </message>
    <message>
        <source>
zorvandia-cli ORDEN --help da las opciones de cada orden.
</source>
        <translation>
zorvandia-cli ORDEN --help da las opciones de cada orden.
</translation>
    </message>
    <message>
        <source>     zorvandia-cli --version | --help

Órdenes:
</source>
        <translation>     zorvandia-cli --version | --help

Órdenes:
</translation>
    </message>
    <message>
        <source> [opciones]</source>
        <translation> [opciones]</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 hecho, 2 entrada rechazada, 1 fallo interno.
</source>
        <translation>Códigos de salida: 0 hecho, 2 entrada rechazada, 1 fallo interno.
</translation>
    </message>
    <message>
        <source>Opciones:
</source>
        <translation>Opciones:
</translation>
    </message>
    <message>
        <source>uso: </source>
        <translation>uso: </translation>
    </message>
    <message>
        <source>uso: zorvandia-cli ORDEN [opciones]
</source>
        <translation>uso: zorvandia-cli ORDEN [opciones]
</translation>
    </message>
</context>
<context>
    <name>Calculo</name>
    <message>
        <source>el número importado %1 no está entre los marcados</source>
        <translation>el número importado %1 no está entre los marcados</translation>
    </message>
</context>
<context>
    <name>CamposFiltros</name>
    <message>
        <source>(Suma Mín-Máx): </source>
        <translation>(Suma Mín-Máx): </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Aciertos en el grupo: </source>
        <translation>Aciertos en el grupo: </translation>
    </message>
    <message>
        <source>BOLA </source>
        <translation>BOLA </translation>
    </message>
    <message>
        <source>Decena del 01 al 09: </source>
        <translation>Decena del 01 al 09: </translation>
    </message>
    <message>
        <source>Decena del 10 al 19: </source>
        <translation>Decena del 10 al 19: </translation>
    </message>
    <message>
        <source>Decena del 20 al 29: </source>
        <translation>Decena del 20 al 29: </translation>
    </message>
    <message>
        <source>Decena del 30 al 39: </source>
        <translation>Decena del 30 al 39: </translation>
    </message>
    <message>
        <source>Decena del 40 al 50: </source>
        <translation>Decena del 40 al 50: </translation>
    </message>
    <message>
        <source>Distancia entre números 1 y 2(Mín-Máx): </source>
        <translation>Distancia entre números 1 y 2(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia entre números 2 y 3(Mín-Máx): </source>
        <translation>Distancia entre números 2 y 3(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia entre números 3 y 4(Mín-Máx): </source>
        <translation>Distancia entre números 3 y 4(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia entre números 4 y 5(Mín-Máx): </source>
        <translation>Distancia entre números 4 y 5(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia general números del 1 al 5(Mín-Máx): </source>
        <translation>Distancia general números del 1 al 5(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancias ordenadas: </source>
        <translation>Distancias ordenadas: </translation>
    </message>
    <message>
        <source>Figuras jugadas: </source>
        <translation>Figuras jugadas: </translation>
    </message>
    <message>
        <source>Filtro BAJOS Y ALTOS:</source>
        <translation>Filtro BAJOS Y ALTOS:</translation>
    </message>
    <message>
        <source>Filtro DECENAS:</source>
        <translation>Filtro DECENAS:</translation>
    </message>
    <message>
        <source>Filtro DISTANCIAS:</source>
        <translation>Filtro DISTANCIAS:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS DE NUMEROS:</source>
        <translation>Filtro GRUPOS DE NUMEROS:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS RELACIONADOS:</source>
        <translation>Filtro GRUPOS RELACIONADOS:</translation>
    </message>
    <message>
        <source>Filtro PARES E IMPARES:</source>
        <translation>Filtro PARES E IMPARES:</translation>
    </message>
    <message>
        <source>Filtro POSICIONES:</source>
        <translation>Filtro POSICIONES:</translation>
    </message>
    <message>
        <source>Filtro SEGUIDOS:</source>
        <translation>Filtro SEGUIDOS:</translation>
    </message>
    <message>
        <source>Filtro SUMAS:</source>
        <translation>Filtro SUMAS:</translation>
    </message>
    <message>
        <source>Filtro TERMINACIONES:</source>
        <translation>Filtro TERMINACIONES:</translation>
    </message>
    <message>
        <source>Grupo </source>
        <translation>Grupo </translation>
    </message>
    <message>
        <source>Intervalo </source>
        <translation>Intervalo </translation>
    </message>
    <message>
        <source>Números 01 al 24: </source>
        <translation>Números 01 al 24: </translation>
    </message>
    <message>
        <source>Números 25 al 50: </source>
        <translation>Números 25 al 50: </translation>
    </message>
    <message>
        <source>Números Seguidos: </source>
        <translation>Números Seguidos: </translation>
    </message>
    <message>
        <source>Números en el grupo: </source>
        <translation>Números en el grupo: </translation>
    </message>
    <message>
        <source>Números jugados (Pares-Impares): </source>
        <translation>Números jugados (Pares-Impares): </translation>
    </message>
    <message>
        <source>Números seleccionados en cada bola:</source>
        <translation>Números seleccionados en cada bola:</translation>
    </message>
    <message>
        <source>Suma de Terminaciones: </source>
        <translation>Suma de Terminaciones: </translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Terminados en </translation>
    </message>
</context>
<context>
    <name>CarpetaPrograma</name>
    <message>
        <source>no se puede abrir el editor de textos</source>
        <translation>no se puede abrir el editor de textos</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>no se puede crear la carpeta del programa</translation>
    </message>
</context>
<context>
    <name>ComandoAlgebra</name>
    <message>
        <source>Combina dos ficheros de apuestas por sus cinco números: ordena el sistema 1, suma ambos (con o sin repetidas), sus apuestas comunes, o el sistema 1 menos el 2. El resultado guarda el orden del sistema 1 y luego el del 2, y recibe estrellas según la regla. Las apuestas van a --out o a stdout, una por línea.</source>
        <translation>Combina dos ficheros de apuestas por sus cinco números: ordena el sistema 1, suma ambos (con o sin repetidas), sus apuestas comunes, o el sistema 1 menos el 2. El resultado guarda el orden del sistema 1 y luego el del 2, y recibe estrellas según la regla. Las apuestas van a --out o a stdout, una por línea.</translation>
    </message>
    <message>
        <source>diga sort, add, add-unique, intersect o subtract</source>
        <translation>diga sort, add, add-unique, intersect o subtract</translation>
    </message>
    <message>
        <source>dos estrellas fijas, dos al azar de las del resultado, o ninguna</source>
        <translation>dos estrellas fijas, dos al azar de las del resultado, o ninguna</translation>
    </message>
    <message>
        <source>el sistema 1</source>
        <translation>el sistema 1</translation>
    </message>
    <message>
        <source>el sistema 1 no lleva estrellas</source>
        <translation>el sistema 1 no lleva estrellas</translation>
    </message>
    <message>
        <source>el sistema 2</source>
        <translation>el sistema 2</translation>
    </message>
    <message>
        <source>el sistema 2 no lleva estrellas</source>
        <translation>el sistema 2 no lleva estrellas</translation>
    </message>
    <message>
        <source>estrellas del resultado (por defecto 1,2; "" ninguna)</source>
        <translation>estrellas del resultado (por defecto 1,2; "" ninguna)</translation>
    </message>
    <message>
        <source>falta --system1 FILE</source>
        <translation>falta --system1 FILE</translation>
    </message>
    <message>
        <source>ordenar de mayor a menor</source>
        <translation>ordenar de mayor a menor</translation>
    </message>
    <message>
        <source>ordenar, sumar, cruzar o restar dos ficheros de apuestas</source>
        <translation>ordenar, sumar, cruzar o restar dos ficheros de apuestas</translation>
    </message>
    <message>
        <source>semilla de las estrellas al azar</source>
        <translation>semilla de las estrellas al azar</translation>
    </message>
</context>
<context>
    <name>ComandoAnalyze</name>
    <message>
        <source>Cuenta cuántas apuestas del fichero (ASCII con estrellas) llevan cada número y cada estrella, con su porcentaje, luego lo mismo de más a menos frecuente, y las 55 parejas de estrellas con sus cuentas.</source>
        <translation>Cuenta cuántas apuestas del fichero (ASCII con estrellas) llevan cada número y cada estrella, con su porcentaje, luego lo mismo de más a menos frecuente, y las 55 parejas de estrellas con sus cuentas.</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>frecuencias de números, estrellas y parejas de estrellas de un fichero</source>
        <translation>frecuencias de números, estrellas y parejas de estrellas de un fichero</translation>
    </message>
    <message>
        <source>las apuestas (fichero ASCII con estrellas)</source>
        <translation>las apuestas (fichero ASCII con estrellas)</translation>
    </message>
</context>
<context>
    <name>ComandoCalc</name>
    <message>
        <source>--cpu-seconds va con --optimize</source>
        <translation>--cpu-seconds va con --optimize</translation>
    </message>
    <message>
        <source>--moves va con --optimize</source>
        <translation>--moves va con --optimize</translation>
    </message>
    <message>
        <source>--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3</source>
        <translation>--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3</translation>
    </message>
    <message>
        <source>--optimize trabaja sobre un cálculo desde cero</source>
        <translation>--optimize trabaja sobre un cálculo desde cero</translation>
    </message>
    <message>
        <source>Forma todas las combinaciones de 5 de los números marcados, aplica los filtros activos, reduce con la garantía elegida y da a cada apuesta sus estrellas. Los ficheros --base y --ascii se leen donde aparecen: las opciones posteriores mandan. Ctrl-C detiene los ciclos y la optimización y conserva lo mejor.</source>
        <translation>Forma todas las combinaciones de 5 de los números marcados, aplica los filtros activos, reduce con la garantía elegida y da a cada apuesta sus estrellas. Los ficheros --base y --ascii se leen donde aparecen: las opciones posteriores mandan. Ctrl-C detiene los ciclos y la optimización y conserva lo mejor.</translation>
    </message>
    <message>
        <source>ciclos</source>
        <translation>ciclos</translation>
    </message>
    <message>
        <source>con el origen desde fichero las estrellas van en secuencia: se usa el modo 3, no el %1</source>
        <translation>con el origen desde fichero las estrellas van en secuencia: se usa el modo 3, no el %1</translation>
    </message>
    <message>
        <source>condicionadas</source>
        <translation>condicionadas</translation>
    </message>
    <message>
        <source>eliminadas</source>
        <translation>eliminadas</translation>
    </message>
    <message>
        <source>estrellas</source>
        <translation>estrellas</translation>
    </message>
    <message>
        <source>iniciales</source>
        <translation>iniciales</translation>
    </message>
    <message>
        <source>líneas</source>
        <translation>líneas</translation>
    </message>
    <message>
        <source>líneas opt.</source>
        <translation>líneas opt.</translation>
    </message>
    <message>
        <source>multiplicador</source>
        <translation>multiplicador</translation>
    </message>
    <message>
        <source>números</source>
        <translation>números</translation>
    </message>
    <message>
        <source>optimizadas</source>
        <translation>optimizadas</translation>
    </message>
    <message>
        <source>precio</source>
        <translation>precio</translation>
    </message>
    <message>
        <source>reducidas</source>
        <translation>reducidas</translation>
    </message>
    <message>
        <source>segundos</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>un cálculo: combinar, filtrar, reducir y poner estrellas</source>
        <translation>un cálculo: combinar, filtrar, reducir y poner estrellas</translation>
    </message>
</context>
<context>
    <name>ComandoCheck</name>
    <message>
        <source>Escruta las apuestas del fichero como el escrutador: contra la combinación ganadora (el resumen de premios; none o "" = nada marcado, otra cantidad de números o estrellas se rechaza) o contra un fichero de sorteos pasados (comas o punto y coma, estrellas 1..12, cabecera opcional): totales de cada categoría, sorteos con premio y el mejor premio.</source>
        <translation>Escruta las apuestas del fichero como el escrutador: contra la combinación ganadora (el resumen de premios; none o "" = nada marcado, otra cantidad de números o estrellas se rechaza) o contra un fichero de sorteos pasados (comas o punto y coma, estrellas 1..12, cabecera opcional): totales de cada categoría, sorteos con premio y el mejor premio.</translation>
    </message>
    <message>
        <source>dé --winning o --draws</source>
        <translation>dé --winning o --draws</translation>
    </message>
    <message>
        <source>escrutar un fichero de apuestas contra una combinación o sorteos pasados</source>
        <translation>escrutar un fichero de apuestas contra una combinación o sorteos pasados</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>la combinación ganadora: 5 números y 2 estrellas distintos; none o "" = nada marcado</source>
        <translation>la combinación ganadora: 5 números y 2 estrellas distintos; none o "" = nada marcado</translation>
    </message>
    <message>
        <source>las apuestas (fichero ASCII con estrellas)</source>
        <translation>las apuestas (fichero ASCII con estrellas)</translation>
    </message>
    <message>
        <source>sorteos pasados, uno por línea "fecha,n1,..,n5,e1,e2"</source>
        <translation>sorteos pasados, uno por línea "fecha,n1,..,n5,e1,e2"</translation>
    </message>
    <message>
        <source>sorteos: %1 de %2</source>
        <translation>sorteos: %1 de %2</translation>
    </message>
</context>
<context>
    <name>ComandoFicheros</name>
    <message>
        <source>las apuestas importadas tienen el %1, que --numbers no marca</source>
        <translation>las apuestas importadas tienen el %1, que --numbers no marca</translation>
    </message>
    <message>
        <source>ninguna apuesta importada de </source>
        <translation>ninguna apuesta importada de </translation>
    </message>
    <message>
        <source>no se puede usar el fichero BASE </source>
        <translation>no se puede usar el fichero BASE </translation>
    </message>
    <message>
        <source>partir de las apuestas de un fichero ASCII, como "Desde fichero"</source>
        <translation>partir de las apuestas de un fichero ASCII, como "Desde fichero"</translation>
    </message>
    <message>
        <source>un fichero BASE: números, estrellas, filtros, reducción; con errores se rechaza</source>
        <translation>un fichero BASE: números, estrellas, filtros, reducción; con errores se rechaza</translation>
    </message>
</context>
<context>
    <name>ComandoGenerate</name>
    <message>
        <source>0..4294967295: la misma semilla da las mismas apuestas</source>
        <translation>0..4294967295: la misma semilla da las mismas apuestas</translation>
    </message>
    <message>
        <source>N apuestas distintas al azar de los números dados</source>
        <translation>N apuestas distintas al azar de los números dados</translation>
    </message>
    <message>
        <source>Saca N apuestas distintas al azar de todas las combinaciones de 5 de los números de la lista, cada una con las dos estrellas dadas. Sin --seed el reloj siembra el sorteo. Se rechaza (salida 2): menos de 5 números, una cantidad menor que 1, estrellas distintas de 2, más apuestas que el sistema total.</source>
        <translation>Saca N apuestas distintas al azar de todas las combinaciones de 5 de los números de la lista, cada una con las dos estrellas dadas. Sin --seed el reloj siembra el sorteo. Se rechaza (salida 2): menos de 5 números, una cantidad menor que 1, estrellas distintas de 2, más apuestas que el sistema total.</translation>
    </message>
    <message>
        <source>cuántas apuestas distintas</source>
        <translation>cuántas apuestas distintas</translation>
    </message>
    <message>
        <source>generando: %1 %</source>
        <translation>generando: %1 %</translation>
    </message>
    <message>
        <source>las dos estrellas de cada apuesta</source>
        <translation>las dos estrellas de cada apuesta</translation>
    </message>
    <message>
        <source>los números, p. ej. 1-10,15 (1..50)</source>
        <translation>los números, p. ej. 1-10,15 (1..50)</translation>
    </message>
</context>
<context>
    <name>ComandoGuarantees</name>
    <message>
        <source>--below va solo con --holes</source>
        <translation>--below va solo con --holes</translation>
    </message>
    <message>
        <source>--level va solo con --numbers</source>
        <translation>--level va solo con --numbers</translation>
    </message>
    <message>
        <source>0..6, por defecto el nivel; 6 escribe todos los casos</source>
        <translation>0..6, por defecto el nivel; 6 escribe todos los casos</translation>
    </message>
    <message>
        <source>Para cada caso del conjunto de referencia, cuántos números como mucho comparte con él alguna apuesta del sistema final, y cuántas apuestas finales comparten cada número de ellos.</source>
        <translation>Para cada caso del conjunto de referencia, cuántos números como mucho comparte con él alguna apuesta del sistema final, y cuántas apuestas finales comparten cada número de ellos.</translation>
    </message>
    <message>
        <source>dé --numbers LIST o --reference FILE</source>
        <translation>dé --numbers LIST o --reference FILE</translation>
    </message>
    <message>
        <source>el sistema final (solo cuentan los números)</source>
        <translation>el sistema final (solo cuentan los números)</translation>
    </message>
    <message>
        <source>escribir los casos cuyo mejor resultado queda bajo B</source>
        <translation>escribir los casos cuyo mejor resultado queda bajo B</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>garantías: %1 %</source>
        <translation>garantías: %1 %</translation>
    </message>
    <message>
        <source>números por caso de --numbers: 1..5, 0 = todos; por defecto 5</source>
        <translation>números por caso de --numbers: 1..5, 0 = todos; por defecto 5</translation>
    </message>
    <message>
        <source>qué garantiza un sistema final frente a un conjunto de referencia</source>
        <translation>qué garantiza un sistema final frente a un conjunto de referencia</translation>
    </message>
    <message>
        <source>referencia: las apuestas de un fichero importado</source>
        <translation>referencia: las apuestas de un fichero importado</translation>
    </message>
    <message>
        <source>referencia: todas las combinaciones de estos números</source>
        <translation>referencia: todas las combinaciones de estos números</translation>
    </message>
</context>
<context>
    <name>ComandoInforme</name>
    <message>
        <source>--optimize, --moves y --cpu-seconds son de calc: el informe describe el cálculo</source>
        <translation>--optimize, --moves y --cpu-seconds son de calc: el informe describe el cálculo</translation>
    </message>
    <message>
        <source>Calcula el ajuste del fichero BASE (con las opciones de calc) e imprime el resumen de números, estrellas y filtros, o el informe de las apuestas eliminadas por cada filtro, en el idioma elegido. El resumen lleva la dirección web guardada por el programa.</source>
        <translation>Calcula el ajuste del fichero BASE (con las opciones de calc) e imprime el resumen de números, estrellas y filtros, o el informe de las apuestas eliminadas por cada filtro, en el idioma elegido. El resumen lleva la dirección web guardada por el programa.</translation>
    </message>
    <message>
        <source>diga summary o eliminated</source>
        <translation>diga summary o eliminated</translation>
    </message>
    <message>
        <source>el informe resumen o el de eliminadas de un fichero BASE</source>
        <translation>el informe resumen o el de eliminadas de un fichero BASE</translation>
    </message>
    <message>
        <source>falta --base FILE.xml</source>
        <translation>falta --base FILE.xml</translation>
    </message>
</context>
<context>
    <name>ComandoOwnSystem</name>
    <message>
        <source>--numbers y --stars van juntas</source>
        <translation>--numbers y --stars van juntas</translation>
    </message>
    <message>
        <source>Traduce cada apuesta del fichero origen a los números y estrellas destino: por defecto el k-ésimo número origen menor pasa a ser el k-ésimo destino menor, y lo mismo con las estrellas. --map (--map-stars) elige en cambio, para cada destino D, el origen S al que sustituye; entonces cada número (estrella) destino necesita su pareja. Más números destino que los que usa el origen se rechazan salvo con --allow-unused (o con un sistema de la biblioteca sobre no más números que aquellos para los que se hizo): los sobrantes no van en ninguna apuesta. Las apuestas van a --out o a stdout. --library lista los sistemas que trae el programa; --from-library ID toma uno como origen.</source>
        <translation>Traduce cada apuesta del fichero origen a los números y estrellas destino: por defecto el k-ésimo número origen menor pasa a ser el k-ésimo destino menor, y lo mismo con las estrellas. --map (--map-stars) elige en cambio, para cada destino D, el origen S al que sustituye; entonces cada número (estrella) destino necesita su pareja. Más números destino que los que usa el origen se rechazan salvo con --allow-unused (o con un sistema de la biblioteca sobre no más números que aquellos para los que se hizo): los sobrantes no van en ninguna apuesta. Las apuestas van a --out o a stdout. --library lista los sistemas que trae el programa; --from-library ID toma uno como origen.</translation>
    </message>
    <message>
        <source>acepta más números destino que los que usa el origen (los sobrantes no van en ninguna apuesta)</source>
        <translation>acepta más números destino que los que usa el origen (los sobrantes no van en ninguna apuesta)</translation>
    </message>
    <message>
        <source>destino repetido en </source>
        <translation>destino repetido en </translation>
    </message>
    <message>
        <source>dé --source o --from-library</source>
        <translation>dé --source o --from-library</translation>
    </message>
    <message>
        <source>dé los destinos como --numbers LIST --stars LIST o como --base FILE.xml</source>
        <translation>dé los destinos como --numbers LIST --stars LIST o como --base FILE.xml</translation>
    </message>
    <message>
        <source>el sistema a traducir</source>
        <translation>el sistema a traducir</translation>
    </message>
    <message>
        <source>falta --source FILE</source>
        <translation>falta --source FILE</translation>
    </message>
    <message>
        <source>las estrellas destino</source>
        <translation>las estrellas destino</translation>
    </message>
    <message>
        <source>lista los sistemas de la biblioteca</source>
        <translation>lista los sistemas de la biblioteca</translation>
    </message>
    <message>
        <source>lo mismo para las estrellas</source>
        <translation>lo mismo para las estrellas</translation>
    </message>
    <message>
        <source>los destinos de un fichero BASE</source>
        <translation>los destinos de un fichero BASE</translation>
    </message>
    <message>
        <source>los números destino</source>
        <translation>los números destino</translation>
    </message>
    <message>
        <source>no hay sistema </source>
        <translation>no hay sistema </translation>
    </message>
    <message>
        <source>para cada número destino D, el número origen S que lo da</source>
        <translation>para cada número destino D, el número origen S que lo da</translation>
    </message>
    <message>
        <source>pareja no válida: </source>
        <translation>pareja no válida: </translation>
    </message>
    <message>
        <source>traducir un sistema a otros números y estrellas</source>
        <translation>traducir un sistema a otros números y estrellas</translation>
    </message>
    <message>
        <source>un destino de --map no es un número o estrella destino</source>
        <translation>un destino de --map no es un número o estrella destino</translation>
    </message>
    <message>
        <source>un sistema de la biblioteca (ID como 20-3) como origen</source>
        <translation>un sistema de la biblioteca (ID como 20-3) como origen</translation>
    </message>
</context>
<context>
    <name>ComandoPrint</name>
    <message>
        <source>0 vertical, 1 apaisado</source>
        <translation>0 vertical, 1 apaisado</translation>
    </message>
    <message>
        <source>Imprime las apuestas del fichero (con estrellas) en boletos, un boleto por página, o con --summary la página resumen del trabajo. Los márgenes van en twips (1/1440 de pulgada) desde el origen de la página y por defecto son los de la configuración de impresión guardada. --pdf escribe un PDF A4 cuyo origen es la esquina superior izquierda del papel. --calibration (sin --bets) imprime el contorno de todas las casillas del modelo para ajustar los márgenes. Los modelos del usuario son ficheros JSON de la carpeta «modelos» del programa (docs/slip-model.md); --list-models los lista.</source>
        <translation>Imprime las apuestas del fichero (con estrellas) en boletos, un boleto por página, o con --summary la página resumen del trabajo. Los márgenes van en twips (1/1440 de pulgada) desde el origen de la página y por defecto son los de la configuración de impresión guardada. --pdf escribe un PDF A4 cuyo origen es la esquina superior izquierda del papel. --calibration (sin --bets) imprime el contorno de todas las casillas del modelo para ajustar los márgenes. Los modelos del usuario son ficheros JSON de la carpeta «modelos» del programa (docs/slip-model.md); --list-models los lista.</translation>
    </message>
    <message>
        <source>apuestas por boleto</source>
        <translation>apuestas por boleto</translation>
    </message>
    <message>
        <source>dé --pdf FILE o --printer NAME</source>
        <translation>dé --pdf FILE o --printer NAME</translation>
    </message>
    <message>
        <source>escribir un PDF A4</source>
        <translation>escribir un PDF A4</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>imprimiendo…</source>
        <translation>imprimiendo…</translation>
    </message>
    <message>
        <source>imprimir en esa cola</source>
        <translation>imprimir en esa cola</translation>
    </message>
    <message>
        <source>imprimir la página de calibración del modelo</source>
        <translation>imprimir la página de calibración del modelo</translation>
    </message>
    <message>
        <source>imprimir la página resumen del trabajo</source>
        <translation>imprimir la página resumen del trabajo</translation>
    </message>
    <message>
        <source>imprimir un fichero de apuestas en boletos, a PDF o a una impresora</source>
        <translation>imprimir un fichero de apuestas en boletos, a PDF o a una impresora</translation>
    </message>
    <message>
        <source>las apuestas (con estrellas)</source>
        <translation>las apuestas (con estrellas)</translation>
    </message>
    <message>
        <source>listar los modelos de boleto</source>
        <translation>listar los modelos de boleto</translation>
    </message>
    <message>
        <source>margen izquierdo en twips (por defecto el guardado)</source>
        <translation>margen izquierdo en twips (por defecto el guardado)</translation>
    </message>
    <message>
        <source>margen superior en twips (por defecto el guardado)</source>
        <translation>margen superior en twips (por defecto el guardado)</translation>
    </message>
    <message>
        <source>modelo de boleto: 820, 830 o uno del usuario (--list-models)</source>
        <translation>modelo de boleto: 820, 830 o uno del usuario (--list-models)</translation>
    </message>
    <message>
        <source>no hay ninguna impresora llamada </source>
        <translation>no hay ninguna impresora llamada </translation>
    </message>
    <message>
        <source>nombre del trabajo y del resumen</source>
        <translation>nombre del trabajo y del resumen</translation>
    </message>
    <message>
        <source>sin cabecera</source>
        <translation>sin cabecera</translation>
    </message>
    <message>
        <source>sin estrellas</source>
        <translation>sin estrellas</translation>
    </message>
    <message>
        <source>sin marcas de lectura</source>
        <translation>sin marcas de lectura</translation>
    </message>
    <message>
        <source>solo el boleto N</source>
        <translation>solo el boleto N</translation>
    </message>
    <message>
        <source>solo los boletos A a B</source>
        <translation>solo los boletos A a B</translation>
    </message>
</context>
<context>
    <name>ComandoVersion</name>
    <message>
        <source>Pide al sitio web (--site, o la dirección web guardada por el programa) su fichero xml/kestrovaversion.xml y dice si existe una versión más nueva que la del programa, con las novedades. Sale con 1 cuando la comprobación falla (el motivo en stderr).</source>
        <translation>Pide al sitio web (--site, o la dirección web guardada por el programa) su fichero xml/kestrovaversion.xml y dice si existe una versión más nueva que la del programa, con las novedades. Sale con 1 cuando la comprobación falla (el motivo en stderr).</translation>
    </message>
    <message>
        <source>comprobar si hay una versión más nueva del programa</source>
        <translation>comprobar si hay una versión más nueva del programa</translation>
    </message>
    <message>
        <source>el sitio web al que preguntar (por defecto la dirección guardada)</source>
        <translation>el sitio web al que preguntar (por defecto la dirección guardada)</translation>
    </message>
</context>
<context>
    <name>ComprobarVersion</name>
    <message>
        <source>Consulte más información en </source>
        <translation>Consulte más información en </translation>
    </message>
    <message>
        <source>Error de conexión</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Error de conexión a internet</source>
        <translation>Error de conexión a internet</translation>
    </message>
    <message>
        <source>Existe una nueva versión disponible</source>
        <translation>Existe una nueva versión disponible</translation>
    </message>
    <message>
        <source>No ha sido posible comprobar la versión.</source>
        <translation>No ha sido posible comprobar la versión.</translation>
    </message>
    <message>
        <source>Nueva versión: </source>
        <translation>Nueva versión: </translation>
    </message>
    <message>
        <source>Usted ya tiene la última versión.
No hay nueva versión disponible.</source>
        <translation>Usted ya tiene la última versión.
No hay nueva versión disponible.</translation>
    </message>
</context>
<context>
    <name>Contexto</name>
    <message>
        <source>la salida estándar</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>no se puede escribir </source>
        <translation>no se puede escribir </translation>
    </message>
</context>
<context>
    <name>DesdeFichero</name>
    <message>
        <source>AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas</source>
        <translation>AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas</translation>
    </message>
    <message>
        <source>LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?</translation>
    </message>
    <message>
        <source>SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.</source>
        <translation>SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.</translation>
    </message>
    <message>
        <source>TOTAL apuestas repetidas: </source>
        <translation>TOTAL apuestas repetidas: </translation>
    </message>
</context>
<context>
    <name>DestinosImpresion</name>
    <message>
        <source>Fichero PDF…</source>
        <translation>Fichero PDF…</translation>
    </message>
    <message>
        <source>Ficheros PDF (*.PDF)|*.PDF|</source>
        <translation>Ficheros PDF (*.PDF)|*.PDF|</translation>
    </message>
    <message>
        <source>Guardar Fichero PDF</source>
        <translation>Guardar Fichero PDF</translation>
    </message>
    <message>
        <source>boletos</source>
        <translation>boletos</translation>
    </message>
    <message>
        <source>calibración</source>
        <translation>calibración</translation>
    </message>
    <message>
        <source>resumen</source>
        <translation>resumen</translation>
    </message>
</context>
<context>
    <name>DialogoFiltro</name>
    <message>
        <source>FIGURAS</source>
        <translation>FIGURAS</translation>
    </message>
</context>
<context>
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>DialogosFichero</name>
    <message>
        <source>Abrir Fichero</source>
        <translation>Abrir Fichero</translation>
    </message>
    <message>
        <source>Abrir Sistema</source>
        <translation>Abrir Sistema</translation>
    </message>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Abrir una BASE de ZORVANDIA en XML</translation>
    </message>
    <message>
        <source>Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|</source>
        <translation>Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|</source>
        <translation>Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Guardar una BASE de ZORVANDIA en XML</source>
        <translation>Guardar una BASE de ZORVANDIA en XML</translation>
    </message>
</context>
<context>
    <name>EditorBloquesGrupos</name>
    <message>
        <source>Modificar</source>
        <translation>Modificar</translation>
    </message>
</context>
<context>
    <name>Enlaces</name>
    <message>
        <source>El manual está en:</source>
        <translation>El manual está en:</translation>
    </message>
    <message>
        <source>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</source>
        <translation>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</translation>
    </message>
    <message>
        <source>No hay ningún visor de PDF instalado para abrir el manual.</source>
        <translation>No hay ningún visor de PDF instalado para abrir el manual.</translation>
    </message>
    <message>
        <source>¿Abrir la carpeta que lo contiene?</source>
        <translation>¿Abrir la carpeta que lo contiene?</translation>
    </message>
</context>
<context>
    <name>Escrutar</name>
    <message>
        <source>Apuestas : </source>
        <translation>Apuestas : </translation>
    </message>
    <message>
        <source>Boletos : </source>
        <translation>Boletos : </translation>
    </message>
    <message>
        <source>Importe : </source>
        <translation>Importe : </translation>
    </message>
</context>
<context>
    <name>FicherosRecientes</name>
    <message>
        <source>No se encuentra el fichero: </source>
        <translation>No se encuentra el fichero: </translation>
    </message>
</context>
<context>
    <name>Filtros</name>
    <message>
        <source>ALTOS Y BAJOS</source>
        <translation>ALTOS Y BAJOS</translation>
    </message>
    <message>
        <source>DECENAS</source>
        <translation>DECENAS</translation>
    </message>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTANCIAS</translation>
    </message>
    <message>
        <source>Filtrando ... Bajos y Altos</source>
        <translation>Filtrando ... Bajos y Altos</translation>
    </message>
    <message>
        <source>Filtrando ... Decenas</source>
        <translation>Filtrando ... Decenas</translation>
    </message>
    <message>
        <source>Filtrando ... Distancias</source>
        <translation>Filtrando ... Distancias</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos Relacionados</source>
        <translation>Filtrando ... Grupos Relacionados</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos de Números</source>
        <translation>Filtrando ... Grupos de Números</translation>
    </message>
    <message>
        <source>Filtrando ... Pares e Impares</source>
        <translation>Filtrando ... Pares e Impares</translation>
    </message>
    <message>
        <source>Filtrando ... Posiciones</source>
        <translation>Filtrando ... Posiciones</translation>
    </message>
    <message>
        <source>Filtrando ... Seguidos</source>
        <translation>Filtrando ... Seguidos</translation>
    </message>
    <message>
        <source>Filtrando ... Sumas</source>
        <translation>Filtrando ... Sumas</translation>
    </message>
    <message>
        <source>Filtrando ... Terminaciones</source>
        <translation>Filtrando ... Terminaciones</translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GRUPOS DE NUMEROS</translation>
    </message>
    <message>
        <source>GRUPOSRELACIONADOS</source>
        <translation>GRUPOSRELACIONADOS</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>PARES E IMPARES</translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSICIONES</translation>
    </message>
    <message>
        <source>SEGUIDOS</source>
        <translation>SEGUIDOS</translation>
    </message>
    <message>
        <source>SUMAS</source>
        <translation>SUMAS</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>TERMINACIONES</translation>
    </message>
</context>
<context>
    <name>GarantiasAcciones</name>
    <message>
        <source>Apuestas</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>Con menos de %1 aciertos</source>
        <translation>Con menos de %1 aciertos</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Guardar en modo ASCII(texto) las apuestas</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Porcentajes</translation>
    </message>
    <message>
        <source>Sólo se pueden guardar como apuestas los casos de 5 números ("si 5 Aciertos" o "Todas")</source>
        <translation>Sólo se pueden guardar como apuestas los casos de 5 números ("si 5 Aciertos" o "Todas")</translation>
    </message>
    <message>
        <source>Todas las apuestas</source>
        <translation>Todas las apuestas</translation>
    </message>
    <message>
        <source>de </source>
        <translation>de </translation>
    </message>
</context>
<context>
    <name>GarantiasTextos</name>
    <message>
        <source>    de 5          de 4           de 3          de 2          de 1          de 0</source>
        <translation>    de 5          de 4           de 3          de 2          de 1          de 0</translation>
    </message>
    <message>
        <source> Aciertos</source>
        <translation> Aciertos</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> Apuestas)</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Apuestas</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Apuestas actuales : </translation>
    </message>
    <message>
        <source>Calculando garantías y porcentajes ...</source>
        <translation>Calculando garantías y porcentajes ...</translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Cálculo de Garantías y de Porcentajes sólo sobre Números</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Detener el proceso</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA CONDICIONADO</source>
        <translation>Garantías sobre el SISTEMA CONDICIONADO</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA IMPORTADO</source>
        <translation>Garantías sobre el SISTEMA IMPORTADO</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA TOTAL</source>
        <translation>Garantías sobre el SISTEMA TOTAL</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Guardar en modo ASCII(texto) las apuestas</translation>
    </message>
    <message>
        <source>Información para copiar y pegar en otro lugar</source>
        <translation>Información para copiar y pegar en otro lugar</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Porcentajes</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Ver informe de garantías en el Bloc de Notas</source>
        <translation>Ver informe de garantías en el Bloc de Notas</translation>
    </message>
    <message>
        <source>si </source>
        <translation>si </translation>
    </message>
</context>
<context>
    <name>GarantiasVista</name>
    <message>
        <source> de </source>
        <translation> de </translation>
    </message>
    <message>
        <source> si </source>
        <translation> si </translation>
    </message>
    <message>
        <source>Proceso de cálculo de porcentajes/garantías detenido</source>
        <translation>Proceso de cálculo de porcentajes/garantías detenido</translation>
    </message>
</context>
<context>
    <name>Generador</name>
    <message>
        <source> Apuestas</source>
        <translation> Apuestas</translation>
    </message>
    <message>
        <source> Números</source>
        <translation> Números</translation>
    </message>
</context>
<context>
    <name>GeneradorEnvio</name>
    <message>
        <source>Guardar Fichero</source>
        <translation>Guardar Fichero</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>no se puede crear la carpeta del programa</translation>
    </message>
</context>
<context>
    <name>GuardarApuestas</name>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Guardar las apuestas en Modo ASCII</translation>
    </message>
</context>
<context>
    <name>Historial</name>
    <message>
        <source> sorteo)</source>
        <translation> sorteo)</translation>
    </message>
    <message>
        <source> sorteos)</source>
        <translation> sorteos)</translation>
    </message>
    <message>
        <source>Apuestas premiadas en todos los sorteos :</source>
        <translation>Apuestas premiadas en todos los sorteos :</translation>
    </message>
    <message>
        <source>Mejor premio : </source>
        <translation>Mejor premio : </translation>
    </message>
    <message>
        <source>Sorteos : </source>
        <translation>Sorteos : </translation>
    </message>
    <message>
        <source>Sorteos con premio : </source>
        <translation>Sorteos con premio : </translation>
    </message>
    <message>
        <source>ninguno</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>HistorialFilas</name>
    <message>
        <source>Combinación</source>
        <translation>Combinación</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Ficheros CSV (*.CSV)|*.CSV|</source>
        <translation>Ficheros CSV (*.CSV)|*.CSV|</translation>
    </message>
    <message>
        <source>Guardar Fichero CSV</source>
        <translation>Guardar Fichero CSV</translation>
    </message>
    <message>
        <source>Mejor premio</source>
        <translation>Mejor premio</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>sin premio</source>
        <translation>sin premio</translation>
    </message>
</context>
<context>
    <name>HistorialSorteos</name>
    <message>
        <source>el fichero no tiene ningún sorteo</source>
        <translation>el fichero no tiene ningún sorteo</translation>
    </message>
    <message>
        <source>línea </source>
        <translation>línea </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>no se puede leer el fichero </translation>
    </message>
    <message>
        <source>se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay </source>
        <translation>se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay </translation>
    </message>
</context>
<context>
    <name>ImportarASCII</name>
    <message>
        <source>Apuesta con menos de 5 números (Apuesta </source>
        <translation>Apuesta con menos de 5 números (Apuesta </translation>
    </message>
    <message>
        <source>Apuesta con menos de 7 números (Apuesta </source>
        <translation>Apuesta con menos de 7 números (Apuesta </translation>
    </message>
    <message>
        <source>Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta </source>
        <translation>Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta </translation>
    </message>
    <message>
        <source>Apuestas con números fuera del intervalo 1-50 (Apuesta </source>
        <translation>Apuestas con números fuera del intervalo 1-50 (Apuesta </translation>
    </message>
    <message>
        <source>Apuestas con números no en orden ascendente (Apuesta </source>
        <translation>Apuestas con números no en orden ascendente (Apuesta </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>no se puede leer el fichero </translation>
    </message>
    <message>
        <source>valor no numérico '%1' en la apuesta %2</source>
        <translation>valor no numérico '%1' en la apuesta %2</translation>
    </message>
</context>
<context>
    <name>InformeEliminadas</name>
    <message>
        <source>1.BAJOS Y ALTOS: </source>
        <translation>1.BAJOS Y ALTOS: </translation>
    </message>
    <message>
        <source>10.POSICIONES: </source>
        <translation>10.POSICIONES: </translation>
    </message>
    <message>
        <source>2.DECENAS: </source>
        <translation>2.DECENAS: </translation>
    </message>
    <message>
        <source>3.DISTANCIAS: </source>
        <translation>3.DISTANCIAS: </translation>
    </message>
    <message>
        <source>4.GRUPOS DE NUMEROS: </source>
        <translation>4.GRUPOS DE NUMEROS: </translation>
    </message>
    <message>
        <source>5.PARES E IMPARES: </source>
        <translation>5.PARES E IMPARES: </translation>
    </message>
    <message>
        <source>6.SEGUIDOS: </source>
        <translation>6.SEGUIDOS: </translation>
    </message>
    <message>
        <source>7.SUMAS: </source>
        <translation>7.SUMAS: </translation>
    </message>
    <message>
        <source>8.TERMINACIONES: </source>
        <translation>8.TERMINACIONES: </translation>
    </message>
    <message>
        <source>9.GRUPOS RELACIONADOS: </source>
        <translation>9.GRUPOS RELACIONADOS: </translation>
    </message>
    <message>
        <source>Eliminadas por cada Filtro Activo:</source>
        <translation>Eliminadas por cada Filtro Activo:</translation>
    </message>
    <message>
        <source>TOTAL Apuestas Condicionadas: </source>
        <translation>TOTAL Apuestas Condicionadas: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Eliminadas: </source>
        <translation>TOTAL Apuestas Eliminadas: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Iniciales: </source>
        <translation>TOTAL Apuestas Iniciales: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas en Reducción: </source>
        <translation>TOTAL Apuestas en Reducción: </translation>
    </message>
</context>
<context>
    <name>InformeImpreso</name>
    <message>
        <source>página %1 de %2</source>
        <translation>página %1 de %2</translation>
    </message>
</context>
<context>
    <name>InformeResumen</name>
    <message>
        <source>Base desde Fichero : </source>
        <translation>Base desde Fichero : </translation>
    </message>
    <message>
        <source>COMBINACION</source>
        <translation>COMBINACION</translation>
    </message>
    <message>
        <source>ESTRELLAS:</source>
        <translation>ESTRELLAS:</translation>
    </message>
    <message>
        <source>FILTROS</source>
        <translation>FILTROS</translation>
    </message>
    <message>
        <source>Importe            : </source>
        <translation>Importe            : </translation>
    </message>
    <message>
        <source>NUMEROS:</source>
        <translation>NUMEROS:</translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Nombre combinación : </translation>
    </message>
    <message>
        <source>Nº de Apuestas     : </source>
        <translation>Nº de Apuestas     : </translation>
    </message>
    <message>
        <source>Programa           : ZORVAN </source>
        <translation>Programa           : ZORVAN </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>RESUMEN</translation>
    </message>
</context>
<context>
    <name>InformesDetallados</name>
    <message>
        <source>Apuestas ..... : </source>
        <translation>Apuestas ..... : </translation>
    </message>
    <message>
        <source>Combinación ganadora: </source>
        <translation>Combinación ganadora: </translation>
    </message>
    <message>
        <source>Condicionadas  : </source>
        <translation>Condicionadas  : </translation>
    </message>
    <message>
        <source>Estrellas .... : </source>
        <translation>Estrellas .... : </translation>
    </message>
    <message>
        <source>Fecha ........ : </source>
        <translation>Fecha ........ : </translation>
    </message>
    <message>
        <source>Fecha ............. : </source>
        <translation>Fecha ............. : </translation>
    </message>
    <message>
        <source>INFORME DE APUESTAS</source>
        <translation>INFORME DE APUESTAS</translation>
    </message>
    <message>
        <source>INFORME DEL ESCRUTINIO</source>
        <translation>INFORME DEL ESCRUTINIO</translation>
    </message>
    <message>
        <source>Iniciales .... : </source>
        <translation>Iniciales .... : </translation>
    </message>
    <message>
        <source>Números ...... : </source>
        <translation>Números ...... : </translation>
    </message>
    <message>
        <source>Precio ....... : </source>
        <translation>Precio ....... : </translation>
    </message>
    <message>
        <source>Reducidas .... : </source>
        <translation>Reducidas .... : </translation>
    </message>
    <message>
        <source>cat. </source>
        <translation>cat. </translation>
    </message>
</context>
<context>
    <name>LecturaBase</name>
    <message>
        <source>COMBINACION GANADORA</source>
        <translation>COMBINACION GANADORA</translation>
    </message>
    <message>
        <source>ESTRELLAS MAYORES DE %1</source>
        <translation>ESTRELLAS MAYORES DE %1</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <translation>FICHERO</translation>
    </message>
    <message>
        <source>NUMEROS</source>
        <translation>NUMEROS</translation>
    </message>
    <message>
        <source>REDUCCION</source>
        <translation>REDUCCION</translation>
    </message>
    <message>
        <source>más de 7 valores</source>
        <translation>más de 7 valores</translation>
    </message>
</context>
<context>
    <name>LecturaFiltros</name>
    <message>
        <source>más de 4 subgrupos en el grupo %1</source>
        <translation>más de 4 subgrupos en el grupo %1</translation>
    </message>
</context>
<context>
    <name>LecturaPlantilla</name>
    <message>
        <source>Modelo de boleto «%1»: %2</source>
        <translation>Modelo de boleto «%1»: %2</translation>
    </message>
    <message>
        <source>campo desconocido «%1»</source>
        <translation>campo desconocido «%1»</translation>
    </message>
    <message>
        <source>campo repetido «%1»</source>
        <translation>campo repetido «%1»</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto</source>
        <translation>el documento debe ser un objeto</translation>
    </message>
    <message>
        <source>falta el campo «%1»</source>
        <translation>falta el campo «%1»</translation>
    </message>
    <message>
        <source>no es JSON válido (%1 en el byte %2)</source>
        <translation>no es JSON válido (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>no se puede leer (</source>
        <translation>no se puede leer (</translation>
    </message>
    <message>
        <source>ocupa más de 64 KiB</source>
        <translation>ocupa más de 64 KiB</translation>
    </message>
    <message>
        <source>«%1» debe ser un color #RRGGBB</source>
        <translation>«%1» debe ser un color #RRGGBB</translation>
    </message>
    <message>
        <source>«%1» debe ser un número entero de %2 a %3</source>
        <translation>«%1» debe ser un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>«%1» debe ser un objeto</source>
        <translation>«%1» debe ser un objeto</translation>
    </message>
    <message>
        <source>«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control</source>
        <translation>«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control</translation>
    </message>
    <message>
        <source>«%1» debe ser una lista de %2 a %3 elementos</source>
        <translation>«%1» debe ser una lista de %2 a %3 elementos</translation>
    </message>
    <message>
        <source>«%1» debe tener «down» o «across», solo uno</source>
        <translation>«%1» debe tener «down» o «across», solo uno</translation>
    </message>
    <message>
        <source>«%1» se sale del boleto</source>
        <translation>«%1» se sale del boleto</translation>
    </message>
    <message>
        <source>«format» debe ser "%1"</source>
        <translation>«format» debe ser "%1"</translation>
    </message>
</context>
<context>
    <name>LineasFichero</name>
    <message>
        <source>el fichero ha cambiado mientras se leía</source>
        <translation>el fichero ha cambiado mientras se leía</translation>
    </message>
    <message>
        <source>error al leer el fichero</source>
        <translation>error al leer el fichero</translation>
    </message>
    <message>
        <source>línea demasiado larga</source>
        <translation>línea demasiado larga</translation>
    </message>
</context>
<context>
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>El juego de %1 estrellas se usará al abrir de nuevo el programa.</translation>
    </message>
</context>
<context>
    <name>LogicaImprimir</name>
    <message>
        <source> Apuestas</source>
        <translation> Apuestas</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source> : Debe rellenar al menos un acierto</source>
        <translation> : Debe rellenar al menos un acierto</translation>
    </message>
    <message>
        <source> : No ha marcado ningún número y hay aciertos seleccionados</source>
        <translation> : No ha marcado ningún número y hay aciertos seleccionados</translation>
    </message>
    <message>
        <source> APUESTAS</source>
        <translation> APUESTAS</translation>
    </message>
    <message>
        <source> apuestas)</source>
        <translation> apuestas)</translation>
    </message>
    <message>
        <source>AVISO : La Base fue importada desde el fichero en ASCII:</source>
        <translation>AVISO : La Base fue importada desde el fichero en ASCII:</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS</source>
        <translation>AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS</translation>
    </message>
    <message>
        <source>AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS</source>
        <translation>AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS</translation>
    </message>
    <message>
        <source>AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR</source>
        <translation>AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR</translation>
    </message>
    <message>
        <source>AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, </source>
        <translation>AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, </translation>
    </message>
    <message>
        <source>AVISO: Se han importado 0 apuestas.</source>
        <translation>AVISO: Se han importado 0 apuestas.</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 2 estrellas</source>
        <translation>AVISO: tiene que marcar 2 estrellas</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 5 números</source>
        <translation>AVISO: tiene que marcar 5 números</translation>
    </message>
    <message>
        <source>Analizando ...</source>
        <translation>Analizando ...</translation>
    </message>
    <message>
        <source>Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho fichero.</source>
        <translation>Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho fichero.</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?</source>
        <translation>EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?</translation>
    </message>
    <message>
        <source>ERROR AL ABRIR EL FICHERO</source>
        <translation>ERROR AL ABRIR EL FICHERO</translation>
    </message>
    <message>
        <source>ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS</source>
        <translation>ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO</source>
        <translation>ERROR AL GUARDAR EL FICHERO</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO CON LA REDUCCION</source>
        <translation>ERROR AL GUARDAR EL FICHERO CON LA REDUCCION</translation>
    </message>
    <message>
        <source>ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO</source>
        <translation>ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO</translation>
    </message>
    <message>
        <source>ERROR en GRUPO</source>
        <translation>ERROR en GRUPO</translation>
    </message>
    <message>
        <source>ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)</source>
        <translation>ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN</translation>
    </message>
    <message>
        <source>ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS</source>
        <translation>ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS</translation>
    </message>
    <message>
        <source>ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y </source>
        <translation>ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y </translation>
    </message>
    <message>
        <source>ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y </source>
        <translation>ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y </translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0</source>
        <translation>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0</translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL (tiene </source>
        <translation>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL (tiene </translation>
    </message>
    <message>
        <source>ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada</source>
        <translation>ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada</translation>
    </message>
    <message>
        <source>ERROR: Ese número del sistema ORIGEN ya esta seleccionado</source>
        <translation>ERROR: Ese número del sistema ORIGEN ya esta seleccionado</translation>
    </message>
    <message>
        <source>ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO</source>
        <translation>ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO</translation>
    </message>
    <message>
        <source>ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS</source>
        <translation>ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS</translation>
    </message>
    <message>
        <source>ERROR: Hay 0 apuestas importadas</source>
        <translation>ERROR: Hay 0 apuestas importadas</translation>
    </message>
    <message>
        <source>ERROR: La distancia máxima debe ser mayor que la mínima</source>
        <translation>ERROR: La distancia máxima debe ser mayor que la mínima</translation>
    </message>
    <message>
        <source>ERROR: La suma máxima debe ser menor que 240</source>
        <translation>ERROR: La suma máxima debe ser menor que 240</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima debe ser mayor que 15</source>
        <translation>ERROR: La suma mínima debe ser mayor que 15</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima no puede ser mayor que la suma máxima</source>
        <translation>ERROR: La suma mínima no puede ser mayor que la suma máxima</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 1</source>
        <translation>ERROR: NO ESTA CARGADO EL SISTEMA 1</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 2</source>
        <translation>ERROR: NO ESTA CARGADO EL SISTEMA 2</translation>
    </message>
    <message>
        <source>ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO</source>
        <translation>ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO</translation>
    </message>
    <message>
        <source>ERROR: NO HAY SIGUIENTE BOLETO</source>
        <translation>ERROR: NO HAY SIGUIENTE BOLETO</translation>
    </message>
    <message>
        <source>ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA</source>
        <translation>ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA</translation>
    </message>
    <message>
        <source>ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES</source>
        <translation>ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES</translation>
    </message>
    <message>
        <source>ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS</source>
        <translation>ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS</translation>
    </message>
    <message>
        <source>ERROR: No hay apuestas generadas</source>
        <translation>ERROR: No hay apuestas generadas</translation>
    </message>
    <message>
        <source>ERROR: No se permiten valores nulos</source>
        <translation>ERROR: No se permiten valores nulos</translation>
    </message>
    <message>
        <source>ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR</source>
        <translation>ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR</translation>
    </message>
    <message>
        <source>ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones</source>
        <translation>ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones</translation>
    </message>
    <message>
        <source>ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente</source>
        <translation>ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente</translation>
    </message>
    <message>
        <source>ERROR: Si activa un intervalo, es obligatorio poner valores &gt; 0 en todos los demás intervalos de distancias</source>
        <translation>ERROR: Si activa un intervalo, es obligatorio poner valores &gt; 0 en todos los demás intervalos de distancias</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS</source>
        <translation>ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia máxima esta en blanco</source>
        <translation>ERROR: algún valor de distancia máxima esta en blanco</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia mínima esta en blanco</source>
        <translation>ERROR: algún valor de distancia mínima esta en blanco</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones máxima esta en blanco</source>
        <translation>ERROR: el valor de la suma de terminaciones máxima esta en blanco</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones mínima esta en blanco</source>
        <translation>ERROR: el valor de la suma de terminaciones mínima esta en blanco</translation>
    </message>
    <message>
        <source>ERROR: la suma de terminaciones máxima debe ser mayor que la mínima</source>
        <translation>ERROR: la suma de terminaciones máxima debe ser mayor que la mínima</translation>
    </message>
    <message>
        <source>ERRORES detectados al abrir la BASE:</source>
        <translation>ERRORES detectados al abrir la BASE:</translation>
    </message>
    <message>
        <source>El fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07</source>
        <translation>El fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07</translation>
    </message>
    <message>
        <source>HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</translation>
    </message>
    <message>
        <source>INTRODUZCA UN NOMBRE DE FICHERO</source>
        <translation>INTRODUZCA UN NOMBRE DE FICHERO</translation>
    </message>
    <message>
        <source>NO EXISTE NINGUN FICHERO CON ESE NOMBRE</source>
        <translation>NO EXISTE NINGUN FICHERO CON ESE NOMBRE</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?</source>
        <translation>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?</source>
        <translation>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?</translation>
    </message>
    <message>
        <source>No puede haber más condiciones que subgrupos activados</source>
        <translation>No puede haber más condiciones que subgrupos activados</translation>
    </message>
    <message>
        <source>SOLO SE PUEDEN IMPORTAR </source>
        <translation>SOLO SE PUEDEN IMPORTAR </translation>
    </message>
    <message>
        <source>Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?</source>
        <translation>Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?</translation>
    </message>
    <message>
        <source>Si activa un subgrupo, debe de haber al menos una condición marcada</source>
        <translation>Si activa un subgrupo, debe de haber al menos una condición marcada</translation>
    </message>
    <message>
        <source>dichos caracteres han sido sustituidos por el 01.</source>
        <translation>dichos caracteres han sido sustituidos por el 01.</translation>
    </message>
    <message>
        <source>estrella fuera de 1..%1: </source>
        <translation>estrella fuera de 1..%1: </translation>
    </message>
    <message>
        <source>estrella repetida: </source>
        <translation>estrella repetida: </translation>
    </message>
    <message>
        <source>número fuera de 1..%1: </source>
        <translation>número fuera de 1..%1: </translation>
    </message>
    <message>
        <source>número repetido: </source>
        <translation>número repetido: </translation>
    </message>
    <message>
        <source>¿ IMPRIMIR TODOS LOS BOLETOS ?</source>
        <translation>¿ IMPRIMIR TODOS LOS BOLETOS ?</translation>
    </message>
</context>
<context>
    <name>ModelosUsuario</name>
    <message>
        <source>Hay más de %1 modelos de boleto en «%2»; el resto no se lee.</source>
        <translation>Hay más de %1 modelos de boleto en «%2»; el resto no se lee.</translation>
    </message>
    <message>
        <source>el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo incorporado (820, 830)</source>
        <translation>el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo incorporado (820, 830)</translation>
    </message>
    <message>
        <source>no hay ningún modelo de boleto llamado %1</source>
        <translation>no hay ningún modelo de boleto llamado %1</translation>
    </message>
</context>
<context>
    <name>ObservadoresCalc</name>
    <message>
        <source>, mejor %1 apuestas</source>
        <translation>, mejor %1 apuestas</translation>
    </message>
    <message>
        <source>optimizando: mejor %1, prueba %2 apuestas, %3 sin cubrir, quedan %4 s</source>
        <translation>optimizando: mejor %1, prueba %2 apuestas, %3 sin cubrir, quedan %4 s</translation>
    </message>
    <message>
        <source>reducción: %1 %, ciclo %2</source>
        <translation>reducción: %1 %, ciclo %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source> está fuera de </source>
        <translation> está fuera de </translation>
    </message>
    <message>
        <source>: falta el valor</source>
        <translation>: falta el valor</translation>
    </message>
    <message>
        <source>: valor vacío</source>
        <translation>: valor vacío</translation>
    </message>
    <message>
        <source>escribir las apuestas ahí en vez de en stdout</source>
        <translation>escribir las apuestas ahí en vez de en stdout</translation>
    </message>
    <message>
        <source>esta ayuda</source>
        <translation>esta ayuda</translation>
    </message>
    <message>
        <source>estrellas del juego (por defecto las del programa, si no 11)</source>
        <translation>estrellas del juego (por defecto las del programa, si no 11)</translation>
    </message>
    <message>
        <source>hilos de trabajo: 0 todos los núcleos, 1 uno solo</source>
        <translation>hilos de trabajo: 0 todos los núcleos, 1 uno solo</translation>
    </message>
    <message>
        <source>idioma de los textos (por defecto el del programa, si no es)</source>
        <translation>idioma de los textos (por defecto el del programa, si no es)</translation>
    </message>
    <message>
        <source>necesita un nombre de fichero, no uno vacío</source>
        <translation>necesita un nombre de fichero, no uno vacío</translation>
    </message>
    <message>
        <source>opción desconocida: </source>
        <translation>opción desconocida: </translation>
    </message>
    <message>
        <source>sin línea de progreso</source>
        <translation>sin línea de progreso</translation>
    </message>
    <message>
        <source>un objeto JSON en stdout (también los fallos)</source>
        <translation>un objeto JSON en stdout (también los fallos)</translation>
    </message>
    <message>
        <source>valor no válido: </source>
        <translation>valor no válido: </translation>
    </message>
</context>
<context>
    <name>PanelHistorial</name>
    <message>
        <source>Apuestas premiadas por sorteo</source>
        <translation>Apuestas premiadas por sorteo</translation>
    </message>
    <message>
        <source>Guarda la tabla de sorteos en un fichero CSV</source>
        <translation>Guarda la tabla de sorteos en un fichero CSV</translation>
    </message>
    <message>
        <source>Guardar &amp;CSV</source>
        <translation>Guardar &amp;CSV</translation>
    </message>
</context>
<context>
    <name>PlantillaBoleto</name>
    <message>
        <source>La apuesta %1 tiene el número %2 y el modelo de boleto %3 no tiene casilla para él.</source>
        <translation>La apuesta %1 tiene el número %2 y el modelo de boleto %3 no tiene casilla para él.</translation>
    </message>
    <message>
        <source>La apuesta %1 tiene la estrella %2 y el modelo de boleto %3 no tiene casilla para ella.</source>
        <translation>La apuesta %1 tiene la estrella %2 y el modelo de boleto %3 no tiene casilla para ella.</translation>
    </message>
</context>
<context>
    <name>Recuentos</name>
    <message>
        <source> Estrellas</source>
        <translation> Estrellas</translation>
    </message>
    <message>
        <source> Números y </source>
        <translation> Números y </translation>
    </message>
</context>
<context>
    <name>RegistroErroresXML</name>
    <message>
        <source>%1 fuera del intervalo %2..%3</source>
        <translation>%1 fuera del intervalo %2..%3</translation>
    </message>
    <message>
        <source>'%1' no es un número entero</source>
        <translation>'%1' no es un número entero</translation>
    </message>
    <message>
        <source>falta el atributo '%1' en &lt;%2&gt;</source>
        <translation>falta el atributo '%1' en &lt;%2&gt;</translation>
    </message>
    <message>
        <source>más de 7 valores en '%1'</source>
        <translation>más de 7 valores en '%1'</translation>
    </message>
</context>
<context>
    <name>SeccionesFiltrosInforme</name>
    <message>
        <source>Aciertos en algún Subgrupo: </source>
        <translation>Aciertos en algún Subgrupo: </translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GRUPO </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Números en Subgrupo </source>
        <translation>Números en Subgrupo </translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
</context>
<context>
    <name>SeguimientoProceso</name>
    <message>
        <source>de %1 a %2 apuestas en %3</source>
        <translation>de %1 a %2 apuestas en %3</translation>
    </message>
</context>
<context>
    <name>SistemasPropios</name>
    <message>
        <source>ERROR: %1 estrellas destino y el sistema origen usa %2</source>
        <translation>ERROR: %1 estrellas destino y el sistema origen usa %2</translation>
    </message>
    <message>
        <source>ERROR: %1 números destino y el sistema origen usa %2</source>
        <translation>ERROR: %1 números destino y el sistema origen usa %2</translation>
    </message>
    <message>
        <source>El sistema origen usa %1 números y hay %2 números destino: %3 no irán en ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. ¿Traducirlo así?</source>
        <translation>El sistema origen usa %1 números y hay %2 números destino: %3 no irán en ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. ¿Traducirlo así?</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosBiblioteca</name>
    <message>
        <source>%1 números · garantía %2 · %3 apuestas</source>
        <translation>%1 números · garantía %2 · %3 apuestas</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosSesion</name>
    <message>
        <source>Guardar las apuestas finales</source>
        <translation>Guardar las apuestas finales</translation>
    </message>
</context>
<context>
    <name>Subcomandos</name>
    <message>
        <source> (¿quería decir %1?)</source>
        <translation> (¿quería decir %1?)</translation>
    </message>
    <message>
        <source>error de escritura</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>orden desconocida: </source>
        <translation>orden desconocida: </translation>
    </message>
</context>
<context>
    <name>TablaCalc</name>
    <message>
        <source> está fuera de (0, %1]</source>
        <translation> está fuera de (0, %1]</translation>
    </message>
    <message>
        <source>ahora se escribe %1 %2</source>
        <translation>ahora se escribe %1 %2</translation>
    </message>
    <message>
        <source>apuntar a K apuestas en vez de un porcentaje</source>
        <translation>apuntar a K apuestas en vez de un porcentaje</translation>
    </message>
    <message>
        <source>con --optimize: S cuenta segundos de CPU de cada cadena, no de reloj (el mismo trabajo en una máquina ocupada)</source>
        <translation>con --optimize: S cuenta segundos de CPU de cada cadena, no de reloj (el mismo trabajo en una máquina ocupada)</translation>
    </message>
    <message>
        <source>con --optimize: parar tras N movimientos</source>
        <translation>con --optimize: parar tras N movimientos</translation>
    </message>
    <message>
        <source>con ciclos: parar tras C ciclos (1 sin --seconds)</source>
        <translation>con ciclos: parar tras C ciclos (1 sin --seconds)</translation>
    </message>
    <message>
        <source>con ciclos: parar tras S segundos</source>
        <translation>con ciclos: parar tras S segundos</translation>
    </message>
    <message>
        <source>cubrir el P % de las candidatas (por defecto 100)</source>
        <translation>cubrir el P % de las candidatas (por defecto 100)</translation>
    </message>
    <message>
        <source>después buscar S segundos un sistema menor (garantías 1..3)</source>
        <translation>después buscar S segundos un sistema menor (garantías 1..3)</translation>
    </message>
    <message>
        <source>escribir las apuestas finales, una por línea</source>
        <translation>escribir las apuestas finales, una por línea</translation>
    </message>
    <message>
        <source>estrellas marcadas (1..%1)</source>
        <translation>estrellas marcadas (1..%1)</translation>
    </message>
    <message>
        <source>estrellas: 0 "2 (n)", 1 "1 (n-1)", 2 "Al azar", 3 "Secuencial"</source>
        <translation>estrellas: 0 "2 (n)", 1 "1 (n-1)", 2 "Al azar", 3 "Secuencial"</translation>
    </message>
    <message>
        <source>garantía: 0 "5 (n)", 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"</source>
        <translation>garantía: 0 "5 (n)", 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"</translation>
    </message>
    <message>
        <source>números marcados, p. ej. 1-10,15,20 (1..50)</source>
        <translation>números marcados, p. ej. 1-10,15,20 (1..50)</translation>
    </message>
    <message>
        <source>repetir la búsqueda con nuevos órdenes (por defecto)</source>
        <translation>repetir la búsqueda con nuevos órdenes (por defecto)</translation>
    </message>
    <message>
        <source>semilla de la optimización (por defecto 1234)</source>
        <translation>semilla de la optimización (por defecto 1234)</translation>
    </message>
    <message>
        <source>una sola pasada</source>
        <translation>una sola pasada</translation>
    </message>
    <message>
        <source>ya no se acepta: use --target-bets K</source>
        <translation>ya no se acepta: use --target-bets K</translation>
    </message>
    <message>
        <source>órdenes de los ciclos según el reloj</source>
        <translation>órdenes de los ciclos según el reloj</translation>
    </message>
</context>
<context>
    <name>TablaTextosForm1</name>
    <message>
        <source>    Calcular</source>
        <translation>    Calcular</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Desarrollos</source>
        <translation>&amp;Desarrollos</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Utilidades</source>
        <translation>&amp;Utilidades</translation>
    </message>
    <message>
        <source>1.Bajos y Altos</source>
        <translation>1.Bajos y Altos</translation>
    </message>
    <message>
        <source>10.Posiciones</source>
        <translation>10.Posiciones</translation>
    </message>
    <message>
        <source>2.Decenas</source>
        <translation>2.Decenas</translation>
    </message>
    <message>
        <source>3.Distancias</source>
        <translation>3.Distancias</translation>
    </message>
    <message>
        <source>4.Grupos de números</source>
        <translation>4.Grupos de números</translation>
    </message>
    <message>
        <source>5.Pares e Impares</source>
        <translation>5.Pares e Impares</translation>
    </message>
    <message>
        <source>6.Seguidos</source>
        <translation>6.Seguidos</translation>
    </message>
    <message>
        <source>7.Sumas</source>
        <translation>7.Sumas</translation>
    </message>
    <message>
        <source>8.Terminaciones</source>
        <translation>8.Terminaciones</translation>
    </message>
    <message>
        <source>9.Grupos Relacionados</source>
        <translation>9.Grupos Relacionados</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Abrir Base en XML</source>
        <translation>Abrir Base en XML</translation>
    </message>
    <message>
        <source>Abrir una BASE y filtros en XML</source>
        <translation>Abrir una BASE y filtros en XML</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir una combinación en ASCII</translation>
    </message>
    <message>
        <source>Acerca de ...</source>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>Activa y desactiva el modo Aleatorio</source>
        <translation>Activa y desactiva el modo Aleatorio</translation>
    </message>
    <message>
        <source>Activa y desactiva los ciclos en la reducción</source>
        <translation>Activa y desactiva los ciclos en la reducción</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Algebra de Combinaciones</source>
        <translation>Algebra de Combinaciones</translation>
    </message>
    <message>
        <source>Análisis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Apu. Iniciales :</source>
        <translation>Apu. Iniciales :</translation>
    </message>
    <message>
        <source>Apu. reducidas :</source>
        <translation>Apu. reducidas :</translation>
    </message>
    <message>
        <source>Apu.condicionadas :</source>
        <translation>Apu.condicionadas :</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Buscar un sistema menor con la misma garantía</source>
        <translation>Buscar un sistema menor con la misma garantía</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate</comment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calcular</source>
        <comment>Generate Combination</comment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Calcular Combinación</source>
        <translation>Calcular Combinación</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Comprobar Versión</source>
        <translation>Comprobar Versión</translation>
    </message>
    <message>
        <source>Desactiva todos los filtros sin borrarlos</source>
        <translation>Desactiva todos los filtros sin borrarlos</translation>
    </message>
    <message>
        <source>Desde cero ...</source>
        <translation>Desde cero ...</translation>
    </message>
    <message>
        <source>Desde fichero</source>
        <translation>Desde fichero</translation>
    </message>
    <message>
        <source>Escrutador</source>
        <translation>Escrutador</translation>
    </message>
    <message>
        <source>Estrellas :</source>
        <translation>Estrellas :</translation>
    </message>
    <message>
        <source>Fichero :</source>
        <translation>Fichero :</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Garantías</source>
        <translation>Garantías</translation>
    </message>
    <message>
        <source>Garantías y Premios</source>
        <translation>Garantías y Premios</translation>
    </message>
    <message>
        <source>Genera X apuestas al azar</source>
        <translation>Genera X apuestas al azar</translation>
    </message>
    <message>
        <source>Genera X estrellas al azar</source>
        <translation>Genera X estrellas al azar</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Genera X números al azar</translation>
    </message>
    <message>
        <source>Generador de Apuestas</source>
        <translation>Generador de Apuestas</translation>
    </message>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Guardando por favor espere ...</translation>
    </message>
    <message>
        <source>Guardar Base en XML</source>
        <translation>Guardar Base en XML</translation>
    </message>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Guardar las apuestas en Modo ASCII</translation>
    </message>
    <message>
        <source>Guardar modo ASCII</source>
        <translation>Guardar modo ASCII</translation>
    </message>
    <message>
        <source>Guardar una BASE y filtros en XML</source>
        <translation>Guardar una BASE y filtros en XML</translation>
    </message>
    <message>
        <source>Imprimir Boletos</source>
        <translation>Imprimir Boletos</translation>
    </message>
    <message>
        <source>Imprimir Combinación</source>
        <translation>Imprimir Combinación</translation>
    </message>
    <message>
        <source>Imprimir informe de apuestas detallado</source>
        <translation>Imprimir informe de apuestas detallado</translation>
    </message>
    <message>
        <source>Inicializa a 100 el %</source>
        <translation>Inicializa a 100 el %</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación (filtros, números y estrellas)</source>
        <translation>Inicializa toda la combinación (filtros, números y estrellas)</translation>
    </message>
    <message>
        <source>Inicializa todas las estrellas</source>
        <translation>Inicializa todas las estrellas</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Inicializa todos los números</translation>
    </message>
    <message>
        <source>Juego de 12 estrellas</source>
        <translation>Juego de 12 estrellas</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta columna</source>
        <translation>Marca/Desmarca esta columna</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta fila</source>
        <translation>Marca/Desmarca esta fila</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos</source>
        <translation>Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos</translation>
    </message>
    <message>
        <source>Nueva Base en XML</source>
        <translation>Nueva Base en XML</translation>
    </message>
    <message>
        <source>NºApues.</source>
        <translation>NºApues.</translation>
    </message>
    <message>
        <source>Número de apuestas eliminadas por el filtro</source>
        <translation>Número de apuestas eliminadas por el filtro</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Opciones de reducción</source>
        <translation>Opciones de reducción</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimizar</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Selecciona todas las estrellas</source>
        <translation>Selecciona todas las estrellas</translation>
    </message>
    <message>
        <source>Selecciona todos los números</source>
        <translation>Selecciona todos los números</translation>
    </message>
    <message>
        <source>Sistemas Propios</source>
        <translation>Sistemas Propios</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Tipo :</translation>
    </message>
    <message>
        <source>Ver Informe de Apuestas Eliminadas</source>
        <translation>Ver Informe de Apuestas Eliminadas</translation>
    </message>
    <message>
        <source>Ver Resumen de Filtros</source>
        <translation>Ver Resumen de Filtros</translation>
    </message>
    <message>
        <source>Ver informe de apuestas eliminadas en el Bloc de Notas</source>
        <translation>Ver informe de apuestas eliminadas en el Bloc de Notas</translation>
    </message>
    <message>
        <source>Ver las apuestas en el Bloc de Notas</source>
        <translation>Ver las apuestas en el Bloc de Notas</translation>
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
        <translation>, marcada</translation>
    </message>
    <message>
        <source>, marcado</source>
        <translation>, marcado</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>number</comment>
        <translation>, sin marcar</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>star</comment>
        <translation>, sin marcar</translation>
    </message>
    <message>
        <source>Botón de imagen; Espacio o Intro lo pulsa</source>
        <translation>Botón de imagen; Espacio o Intro lo pulsa</translation>
    </message>
    <message>
        <source>Estrella </source>
        <translation>Estrella </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Las flechas mueven; Espacio o Intro marca o desmarca</source>
        <translation>Las flechas mueven; Espacio o Intro marca o desmarca</translation>
    </message>
    <message>
        <source>Número </source>
        <translation>Número </translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
</context>
<context>
    <name>TextosForm1</name>
    <message>
        <source>Copiar apuestas</source>
        <translation>Copiar apuestas</translation>
    </message>
</context>
<context>
    <name>TextosImprimir</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>1. Margen Izquierdo :</source>
        <translation>1. Margen Izquierdo :</translation>
    </message>
    <message>
        <source>2. Margen Superior  :</source>
        <translation>2. Margen Superior  :</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>APUESTAS por BOLETO :</source>
        <translation>APUESTAS por BOLETO :</translation>
    </message>
    <message>
        <source>BASE ..... :</source>
        <translation>BASE ..... :</translation>
    </message>
    <message>
        <source>BOLETOS :</source>
        <translation>BOLETOS :</translation>
    </message>
    <message>
        <source>Boleto anterior</source>
        <translation>Boleto anterior</translation>
    </message>
    <message>
        <source>Boleto siguiente</source>
        <translation>Boleto siguiente</translation>
    </message>
    <message>
        <source>Ca&amp;libración</source>
        <translation>Ca&amp;libración</translation>
    </message>
    <message>
        <source>Gráfico de Ayuda Reverso de los boletos</source>
        <translation>Gráfico de Ayuda Reverso de los boletos</translation>
    </message>
    <message>
        <source>IMPRESORA :</source>
        <translation>IMPRESORA :</translation>
    </message>
    <message>
        <source>IMPRIMIR TODOS LOS BOLETOS</source>
        <translation>IMPRIMIR TODOS LOS BOLETOS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN INTERVALO DE BOLETOS</source>
        <translation>IMPRIMIR UN INTERVALO DE BOLETOS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN SOLO BOLETO</source>
        <translation>IMPRIMIR UN SOLO BOLETO</translation>
    </message>
    <message>
        <source>INTERVALO :</source>
        <translation>INTERVALO :</translation>
    </message>
    <message>
        <source>Imp. &amp;Sigu.</source>
        <translation>Imp. &amp;Sigu.</translation>
    </message>
    <message>
        <source>Imprime el contorno de todas las casillas del modelo para ajustar los márgenes</source>
        <translation>Imprime el contorno de todas las casillas del modelo para ajustar los márgenes</translation>
    </message>
    <message>
        <source>Imprime el siguiente boleto</source>
        <translation>Imprime el siguiente boleto</translation>
    </message>
    <message>
        <source>Imprime un resumen con la información general de la combinación</source>
        <translation>Imprime un resumen con la información general de la combinación</translation>
    </message>
    <message>
        <source>Imprimir Cabecera y Nº Boleto ......... :</source>
        <translation>Imprimir Cabecera y Nº Boleto ......... :</translation>
    </message>
    <message>
        <source>Imprimir Códigos de Barras .............. :</source>
        <translation>Imprimir Códigos de Barras .............. :</translation>
    </message>
    <message>
        <source>Imprimir Estrellas .............................. :</source>
        <translation>Imprimir Estrellas .............................. :</translation>
    </message>
    <message>
        <source>Nº DE BOLETO A IMPRIMIR :</source>
        <translation>Nº DE BOLETO A IMPRIMIR :</translation>
    </message>
    <message>
        <source>ORIENTACION :</source>
        <translation>ORIENTACION :</translation>
    </message>
    <message>
        <source>PANEL DE IMPRESION</source>
        <translation>PANEL DE IMPRESION</translation>
    </message>
    <message>
        <source>PRECIO .. :</source>
        <translation>PRECIO .. :</translation>
    </message>
    <message>
        <source>Permite valores negativos</source>
        <translation>Permite valores negativos</translation>
    </message>
    <message>
        <source>TIPO BOLETO :</source>
        <translation>TIPO BOLETO :</translation>
    </message>
    <message>
        <source>TIPO DE PAPEL :</source>
        <translation>TIPO DE PAPEL :</translation>
    </message>
    <message>
        <source>VISTA PREVIA</source>
        <translation>VISTA PREVIA</translation>
    </message>
</context>
<context>
    <name>TrabajoImpresion</name>
    <message>
        <source>Apuestas por Boleto: </source>
        <translation>Apuestas por Boleto: </translation>
    </message>
    <message>
        <source>Calibración: </source>
        <translation>Calibración: </translation>
    </message>
    <message>
        <source>Combinación ...... : </source>
        <translation>Combinación ...... : </translation>
    </message>
    <message>
        <source>Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre hasta el borde del papel es su desplazamiento.</source>
        <translation>Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre hasta el borde del papel es su desplazamiento.</translation>
    </message>
    <message>
        <source>Margen izquierdo: </source>
        <translation>Margen izquierdo: </translation>
    </message>
    <message>
        <source>Margen superior: </source>
        <translation>Margen superior: </translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Nombre combinación : </translation>
    </message>
    <message>
        <source>Nº de Apuestas ... : </source>
        <translation>Nº de Apuestas ... : </translation>
    </message>
    <message>
        <source>Nº de Boletos .... : </source>
        <translation>Nº de Boletos .... : </translation>
    </message>
    <message>
        <source>Precio ........... : </source>
        <translation>Precio ........... : </translation>
    </message>
    <message>
        <source>Programa : </source>
        <translation>Programa : </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>RESUMEN</translation>
    </message>
    <message>
        <source>Tipo de Boleto ... : </source>
        <translation>Tipo de Boleto ... : </translation>
    </message>
</context>
<context>
    <name>ValidacionDistancias</name>
    <message>
        <source>(números 1 y 2)</source>
        <translation>(números 1 y 2)</translation>
    </message>
    <message>
        <source>(números 2 y 3)</source>
        <translation>(números 2 y 3)</translation>
    </message>
    <message>
        <source>(números 3 y 4)</source>
        <translation>(números 3 y 4)</translation>
    </message>
    <message>
        <source>(números 4 y 5)</source>
        <translation>(números 4 y 5)</translation>
    </message>
    <message>
        <source>(números del 1 al 5)</source>
        <translation>(números del 1 al 5)</translation>
    </message>
</context>
<context>
    <name>VentanaProceso</name>
    <message>
        <source>Apuestas :</source>
        <translation>Apuestas :</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Detener el proceso</translation>
    </message>
    <message>
        <source>Precio :</source>
        <translation>Precio :</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Tipo :</translation>
    </message>
</context>
<context>
    <name>VistaPreviaBoleto</name>
    <message>
        <source>Boleto %1 (%2 de %3)</source>
        <translation>Boleto %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Ningún boleto que imprimir</source>
        <translation>Ningún boleto que imprimir</translation>
    </message>
</context>
<context>
    <name>frmAciertos</name>
    <message>
        <source>ACIERTOS</source>
        <translation>ACIERTOS</translation>
    </message>
    <message>
        <source>Inicializa todos los aciertos</source>
        <translation>Inicializa todos los aciertos</translation>
    </message>
    <message>
        <source>Selecciona todos los aciertos</source>
        <translation>Selecciona todos los aciertos</translation>
    </message>
</context>
<context>
    <name>frmAlgebraControles</name>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>ALGEBRA DE COMBINACIONES</source>
        <translation>ALGEBRA DE COMBINACIONES</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir una combinación en ASCII</translation>
    </message>
    <message>
        <source>Al Azar</source>
        <translation>Al Azar</translation>
    </message>
    <message>
        <source>Apue.:</source>
        <translation>Apue.:</translation>
    </message>
    <message>
        <source>Ascendente</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Calculando ...</source>
        <translation>Calculando ...</translation>
    </message>
    <message>
        <source>Copia el sistema resultante al portapapeles</source>
        <translation>Copia el sistema resultante al portapapeles</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Descendente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Dos Fijas</source>
        <translation>Dos Fijas</translation>
    </message>
    <message>
        <source>Estrellas combinación resultante :</source>
        <translation>Estrellas combinación resultante :</translation>
    </message>
    <message>
        <source>Importar Estrellas</source>
        <translation>Importar Estrellas</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación</source>
        <translation>Inicializa toda la combinación</translation>
    </message>
    <message>
        <source>Intersección Sistemas (apu. comunes)</source>
        <translation>Intersección Sistemas (apu. comunes)</translation>
    </message>
    <message>
        <source>Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.</source>
        <translation>Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.</translation>
    </message>
    <message>
        <source>Ordenar sistema 1:</source>
        <translation>Ordenar sistema 1:</translation>
    </message>
    <message>
        <source>Restar Sistemas (sistema 1-sistema 2)</source>
        <translation>Restar Sistemas (sistema 1-sistema 2)</translation>
    </message>
    <message>
        <source>Sin Estrellas</source>
        <translation>Sin Estrellas</translation>
    </message>
    <message>
        <source>Sistema </source>
        <translation>Sistema </translation>
    </message>
    <message>
        <source>Sumar Sistemas (directo)</source>
        <translation>Sumar Sistemas (directo)</translation>
    </message>
    <message>
        <source>Sumar Sistemas (quitando repetidas)</source>
        <translation>Sumar Sistemas (quitando repetidas)</translation>
    </message>
</context>
<context>
    <name>frmAlgebraPiezas</name>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>Guardando por favor espere ...</translation>
    </message>
</context>
<context>
    <name>frmAnalisis</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANALISIS</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas el análisis</source>
        <translation>Muestra en el Bloc de Notas el análisis</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Ordenar de más a menos frecuente</source>
        <translation>Ordenar de más a menos frecuente</translation>
    </message>
    <message>
        <source>Pareja</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Parejas</source>
        <translation>Parejas</translation>
    </message>
    <message>
        <source>Veces</source>
        <translation>Veces</translation>
    </message>
    <message>
        <source>Ver análisis de parejas de estrellas</source>
        <translation>Ver análisis de parejas de estrellas</translation>
    </message>
</context>
<context>
    <name>frmComprobarVersion</name>
    <message>
        <source>Comprobando ...</source>
        <translation>Comprobando ...</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Comprobar versión</source>
        <translation>Comprobar versión</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Novedades</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Versión Actual</source>
        <translation>Versión Actual</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Al azar</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Escrutar</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir una combinación en ASCII</translation>
    </message>
    <message>
        <source>Combinación actual : </source>
        <translation>Combinación actual : </translation>
    </message>
    <message>
        <source>Combinación nueva : </source>
        <translation>Combinación nueva : </translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Cómo habrían ido estas apuestas en sorteos pasados</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>ESCRUTADOR</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Escruta la combinación</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>Escrutando ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Estrellas Ganadoras</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Genera automáticamente una combinación ganadora</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Imprime la combinación</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Imprime un informe de apuestas detallado</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Inicializa todos los números</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Números Ganadores</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Resumen de Premios</translation>
    </message>
</context>
<context>
    <name>frmEscrutarAcciones</name>
    <message>
        <source>Abrir Fichero de Sorteos</source>
        <translation>Abrir Fichero de Sorteos</translation>
    </message>
    <message>
        <source>Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|</source>
        <translation>Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>frmEscrutarBoletos</name>
    <message>
        <source>Avanzar boleto</source>
        <translation>Avanzar boleto</translation>
    </message>
    <message>
        <source>Boleto : </source>
        <translation>Boleto : </translation>
    </message>
    <message>
        <source>Boleto primero</source>
        <translation>Boleto primero</translation>
    </message>
    <message>
        <source>Boleto último</source>
        <translation>Boleto último</translation>
    </message>
    <message>
        <source>Ir Nº Boleto :</source>
        <translation>Ir Nº Boleto :</translation>
    </message>
    <message>
        <source>Retroceder boleto</source>
        <translation>Retroceder boleto</translation>
    </message>
</context>
<context>
    <name>frmEscrutarHistorial</name>
    <message>
        <source>HISTORIAL</source>
        <translation>HISTORIAL</translation>
    </message>
</context>
<context>
    <name>frmFiltroALTOSBAJOS</name>
    <message>
        <source>01 al 24 : </source>
        <translation>01 al 24 : </translation>
    </message>
    <message>
        <source>25 al 50 : </source>
        <translation>25 al 50 : </translation>
    </message>
    <message>
        <source>BAJOS Y ALTOS</source>
        <translation>BAJOS Y ALTOS</translation>
    </message>
</context>
<context>
    <name>frmFiltroDECENAS</name>
    <message>
        <source>DECENAS</source>
        <translation>DECENAS</translation>
    </message>
    <message>
        <source>del 01 al 09 : </source>
        <translation>del 01 al 09 : </translation>
    </message>
    <message>
        <source>del 10 al 19 : </source>
        <translation>del 10 al 19 : </translation>
    </message>
    <message>
        <source>del 20 al 29 : </source>
        <translation>del 20 al 29 : </translation>
    </message>
    <message>
        <source>del 30 al 39 : </source>
        <translation>del 30 al 39 : </translation>
    </message>
    <message>
        <source>del 40 al 50 : </source>
        <translation>del 40 al 50 : </translation>
    </message>
</context>
<context>
    <name>frmFiltroDISTANCIAS</name>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTANCIAS</translation>
    </message>
    <message>
        <source>Distancias Ordenadas :</source>
        <translation>Distancias Ordenadas :</translation>
    </message>
    <message>
        <source>General (números del 1 al 5) :         -</source>
        <translation>General (números del 1 al 5) :         -</translation>
    </message>
    <message>
        <source>Números 1 y 2 :         -</source>
        <translation>Números 1 y 2 :         -</translation>
    </message>
    <message>
        <source>Números 2 y 3 :         -</source>
        <translation>Números 2 y 3 :         -</translation>
    </message>
    <message>
        <source>Números 3 y 4 :         -</source>
        <translation>Números 3 y 4 :         -</translation>
    </message>
    <message>
        <source>Números 4 y 5 :         -</source>
        <translation>Números 4 y 5 :         -</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRUPOS</name>
    <message>
        <source>GRUPO </source>
        <translation>GRUPO </translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GRUPOS DE NUMEROS</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRURELACIONADOS</name>
    <message>
        <source>ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS</source>
        <translation>ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS</translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GRUPO </translation>
    </message>
    <message>
        <source>GRUPOS RELACIONADOS</source>
        <translation>GRUPOS RELACIONADOS</translation>
    </message>
    <message>
        <source>SUBGRUPO </source>
        <translation>SUBGRUPO </translation>
    </message>
</context>
<context>
    <name>frmFiltroPARESIMPARES</name>
    <message>
        <source>Impares</source>
        <translation>Impares</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>PARES E IMPARES</translation>
    </message>
    <message>
        <source>Pares</source>
        <translation>Pares</translation>
    </message>
</context>
<context>
    <name>frmFiltroPOSICIONES</name>
    <message>
        <source>BOLA </source>
        <translation>BOLA </translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSICIONES</translation>
    </message>
</context>
<context>
    <name>frmFiltroSEGUIDOS</name>
    <message>
        <source>SEGUIDOS</source>
        <translation>SEGUIDOS</translation>
    </message>
</context>
<context>
    <name>frmFiltroSUMAS</name>
    <message>
        <source>SUMAS</source>
        <translation>SUMAS</translation>
    </message>
    <message>
        <source>Suma Máxima :</source>
        <translation>Suma Máxima :</translation>
    </message>
    <message>
        <source>Suma Mínima :</source>
        <translation>Suma Mínima :</translation>
    </message>
</context>
<context>
    <name>frmFiltroTERMINACIONES</name>
    <message>
        <source>Máximo valor permitido 45(09,19,29,39,49)</source>
        <translation>Máximo valor permitido 45(09,19,29,39,49)</translation>
    </message>
    <message>
        <source>Mínimo valor permitido 0(10,20,30,40,50)</source>
        <translation>Mínimo valor permitido 0(10,20,30,40,50)</translation>
    </message>
    <message>
        <source>Suma de Terminaciones :          -</source>
        <translation>Suma de Terminaciones :          -</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>TERMINACIONES</translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Terminados en </translation>
    </message>
</context>
<context>
    <name>frmGeneradorApuestas</name>
    <message>
        <source>&amp;Desde fichero</source>
        <translation>&amp;Desde fichero</translation>
    </message>
    <message>
        <source>&amp;Generar</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Copia las apuestas generadas al portapapeles</source>
        <translation>Copia las apuestas generadas al portapapeles</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>G&amp;uardar</source>
        <translation>G&amp;uardar</translation>
    </message>
    <message>
        <source>GENERAR APUESTAS ALEATORIAS POR NUMEROS</source>
        <translation>GENERAR APUESTAS ALEATORIAS POR NUMEROS</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Genera X números al azar</translation>
    </message>
    <message>
        <source>Guarda las apuestas generadas en un fichero ASCII</source>
        <translation>Guarda las apuestas generadas en un fichero ASCII</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Inicializa todos los números</translation>
    </message>
    <message>
        <source>Lleva las apuestas generadas a la ventana principal como sistema importado</source>
        <translation>Lleva las apuestas generadas a la ventana principal como sistema importado</translation>
    </message>
    <message>
        <source>Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.</source>
        <translation>Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.</translation>
    </message>
    <message>
        <source>Nº Apuestas a Generar :</source>
        <translation>Nº Apuestas a Generar :</translation>
    </message>
</context>
<context>
    <name>frmImprimir</name>
    <message>
        <source>no hay impresora elegida</source>
        <translation>no hay impresora elegida</translation>
    </message>
</context>
<context>
    <name>frmOptimizar</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cuenta los segundos de CPU de cada cadena de búsqueda, no los del reloj: el mismo trabajo aunque el equipo esté ocupado</source>
        <translation>Cuenta los segundos de CPU de cada cadena de búsqueda, no los del reloj: el mismo trabajo aunque el equipo esté ocupado</translation>
    </message>
    <message>
        <source>Optimizando...</source>
        <translation>Optimizando...</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Optimizar</translation>
    </message>
    <message>
        <source>Probando con :</source>
        <translation>Probando con :</translation>
    </message>
    <message>
        <source>Segundos :</source>
        <translation>Segundos :</translation>
    </message>
    <message>
        <source>Segundos de CPU</source>
        <translation>Segundos de CPU</translation>
    </message>
    <message>
        <source>Sin cubrir :</source>
        <translation>Sin cubrir :</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Tiempo :</translation>
    </message>
    <message>
        <source>Tiempo máximo de búsqueda, en segundos</source>
        <translation>Tiempo máximo de búsqueda, en segundos</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropios</name>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Abrir una BASE de ZORVANDIA en XML</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropiosControles</name>
    <message>
        <source>Abre un fichero XML con los números y estrellas</source>
        <translation>Abre un fichero XML con los números y estrellas</translation>
    </message>
    <message>
        <source>Abrir fichero en ASCII :</source>
        <translation>Abrir fichero en ASCII :</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir una combinación en ASCII</translation>
    </message>
    <message>
        <source>Apuestas cargadas :</source>
        <translation>Apuestas cargadas :</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Biblioteca :</source>
        <translation>Biblioteca :</translation>
    </message>
    <message>
        <source>Carga el sistema elegido de la biblioteca</source>
        <translation>Carga el sistema elegido de la biblioteca</translation>
    </message>
    <message>
        <source>Cargar</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Elegir orden :</source>
        <translation>Elegir orden :</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Genera X números al azar</translation>
    </message>
    <message>
        <source>Guarda las apuestas finales</source>
        <translation>Guarda las apuestas finales</translation>
    </message>
    <message>
        <source>Imprime las apuestas finales</source>
        <translation>Imprime las apuestas finales</translation>
    </message>
    <message>
        <source>SISTEMAS PROPIOS</source>
        <translation>SISTEMAS PROPIOS</translation>
    </message>
    <message>
        <source>Sistema Destino</source>
        <translation>Sistema Destino</translation>
    </message>
    <message>
        <source>Sistema Origen</source>
        <translation>Sistema Origen</translation>
    </message>
    <message>
        <source>Visualiza las apuestas finales en el Bloc de Notas</source>
        <translation>Visualiza las apuestas finales en el Bloc de Notas</translation>
    </message>
</context>
<context>
    <name>frmVentanaProceso</name>
    <message>
        <source>Ciclo actual :</source>
        <translation>Ciclo actual :</translation>
    </message>
    <message>
        <source>Ciclos sin mejora :</source>
        <translation>Ciclos sin mejora :</translation>
    </message>
    <message>
        <source>Obtenida en el ciclo: </source>
        <translation>Obtenida en el ciclo: </translation>
    </message>
    <message>
        <source>Reduciendo...</source>
        <translation>Reduciendo...</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Tiempo :</translation>
    </message>
</context>
</TS>
