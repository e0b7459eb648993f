<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
<context>
    <name>AcercaDe</name>
    <message>
        <source>Acerca de ...</source>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>El autor de ZORVANDIA</source>
        <translation>O autor do ZORVANDIA</translation>
    </message>
    <message>
        <source>Ir a </source>
        <translation>Ir para </translation>
    </message>
</context>
<context>
    <name>Ajustes</name>
    <message>
        <source> y no se puede apartar (</source>
        <translation> e não é possível guardá-lo à parte (</translation>
    </message>
    <message>
        <source>): se usan los valores por defecto y los ajustes de esta ejecución no se guardan</source>
        <translation>): são usados os valores por omissão e as definições desta execução não são guardadas</translation>
    </message>
    <message>
        <source>: apartado como </source>
        <translation>: guardado à parte como </translation>
    </message>
    <message>
        <source>: no es un número entero de %1..%2; se usa el valor por defecto</source>
        <translation>: não é um número inteiro de %1..%2; usa-se o valor por omissão</translation>
    </message>
    <message>
        <source>; se usan los valores por defecto</source>
        <translation>; são usados os valores por omissão</translation>
    </message>
    <message>
        <source>el fichero de ajustes </source>
        <translation>o ficheiro de definições </translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>pasa de 1 MiB</source>
        <translation>excede 1 MiB</translation>
    </message>
    <message>
        <source>se ignora el ajuste </source>
        <translation>ignora-se a definição </translation>
    </message>
</context>
<context>
    <name>AlgebraCarga</name>
    <message>
        <source> Estrellas</source>
        <translation> Estrelas</translation>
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
        <translation> outras apostas</translation>
    </message>
    <message>
        <source>... y </source>
        <translation>... e </translation>
    </message>
    <message>
        <source>Apuestas del sistema resultante: </source>
        <translation>Apostas do sistema resultante: </translation>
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
        <translation> (do mais para o menos frequente)</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANÁLISE</translation>
    </message>
    <message>
        <source>Apuestas : </source>
        <translation>Apostas : </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Parejas de estrellas</source>
        <translation>Pares de estrelas</translation>
    </message>
</context>
<context>
    <name>Ayuda</name>
    <message>
        <source>
Opciones comunes:
</source>
        <translation>
Opções comuns:
</translation>
    </message>
    <message>
        <source>
zorvandia-cli ORDEN --help da las opciones de cada orden.
</source>
        <translation>
zorvandia-cli COMANDO --help mostra as opções de cada comando.
</translation>
    </message>
    <message>
        <source>     zorvandia-cli --version | --help

Órdenes:
</source>
        <translation>     zorvandia-cli --version | --help

Comandos:
</translation>
    </message>
    <message>
        <source> [opciones]</source>
        <translation> [opções]</translation>
    </message>
    <message>
        <source>Códigos de salida: 0 hecho, 2 entrada rechazada, 1 fallo interno.
</source>
        <translation>Códigos de saída: 0 concluído, 2 entrada rejeitada, 1 falha interna.
</translation>
    </message>
    <message>
        <source>Opciones:
</source>
        <translation>Opções:
</translation>
    </message>
    <message>
        <source>uso: </source>
        <translation>uso: </translation>
    </message>
    <message>
        <source>uso: zorvandia-cli ORDEN [opciones]
</source>
        <translation>uso: zorvandia-cli COMANDO [opções]
</translation>
    </message>
</context>
<context>
    <name>Calculo</name>
    <message>
        <source>el número importado %1 no está entre los marcados</source>
        <translation>o número importado %1 não está entre os marcados</translation>
    </message>
</context>
<context>
    <name>CamposFiltros</name>
    <message>
        <source>(Suma Mín-Máx): </source>
        <translation>(Soma Mín-Máx): </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Aciertos en el grupo: </source>
        <translation>Acertos no grupo: </translation>
    </message>
    <message>
        <source>BOLA </source>
        <translation>BOLA </translation>
    </message>
    <message>
        <source>Decena del 01 al 09: </source>
        <translation>Dezena de 01 a 09: </translation>
    </message>
    <message>
        <source>Decena del 10 al 19: </source>
        <translation>Dezena de 10 a 19: </translation>
    </message>
    <message>
        <source>Decena del 20 al 29: </source>
        <translation>Dezena de 20 a 29: </translation>
    </message>
    <message>
        <source>Decena del 30 al 39: </source>
        <translation>Dezena de 30 a 39: </translation>
    </message>
    <message>
        <source>Decena del 40 al 50: </source>
        <translation>Dezena de 40 a 50: </translation>
    </message>
    <message>
        <source>Distancia entre números 1 y 2(Mín-Máx): </source>
        <translation>Distância entre números 1 e 2(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia entre números 2 y 3(Mín-Máx): </source>
        <translation>Distância entre números 2 e 3(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia entre números 3 y 4(Mín-Máx): </source>
        <translation>Distância entre números 3 e 4(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia entre números 4 y 5(Mín-Máx): </source>
        <translation>Distância entre números 4 e 5(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancia general números del 1 al 5(Mín-Máx): </source>
        <translation>Distância geral números de 1 a 5(Mín-Máx): </translation>
    </message>
    <message>
        <source>Distancias ordenadas: </source>
        <translation>Distâncias ordenadas: </translation>
    </message>
    <message>
        <source>Figuras jugadas: </source>
        <translation>Figuras jogadas: </translation>
    </message>
    <message>
        <source>Filtro BAJOS Y ALTOS:</source>
        <translation>Filtro BAIXOS E ALTOS:</translation>
    </message>
    <message>
        <source>Filtro DECENAS:</source>
        <translation>Filtro DEZENAS:</translation>
    </message>
    <message>
        <source>Filtro DISTANCIAS:</source>
        <translation>Filtro DISTÂNCIAS:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS DE NUMEROS:</source>
        <translation>Filtro GRUPOS DE NÚMEROS:</translation>
    </message>
    <message>
        <source>Filtro GRUPOS RELACIONADOS:</source>
        <translation>Filtro GRUPOS RELACIONADOS:</translation>
    </message>
    <message>
        <source>Filtro PARES E IMPARES:</source>
        <translation>Filtro PARES E ÍMPARES:</translation>
    </message>
    <message>
        <source>Filtro POSICIONES:</source>
        <translation>Filtro POSIÇÕES:</translation>
    </message>
    <message>
        <source>Filtro SEGUIDOS:</source>
        <translation>Filtro SEGUIDOS:</translation>
    </message>
    <message>
        <source>Filtro SUMAS:</source>
        <translation>Filtro SOMAS:</translation>
    </message>
    <message>
        <source>Filtro TERMINACIONES:</source>
        <translation>Filtro TERMINAÇÕES:</translation>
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
        <translation>Números 01 a 24: </translation>
    </message>
    <message>
        <source>Números 25 al 50: </source>
        <translation>Números 25 a 50: </translation>
    </message>
    <message>
        <source>Números Seguidos: </source>
        <translation>Números Seguidos: </translation>
    </message>
    <message>
        <source>Números en el grupo: </source>
        <translation>Números no grupo: </translation>
    </message>
    <message>
        <source>Números jugados (Pares-Impares): </source>
        <translation>Números jogados (Pares-Ímpares): </translation>
    </message>
    <message>
        <source>Números seleccionados en cada bola:</source>
        <translation>Números selecionados em cada bola:</translation>
    </message>
    <message>
        <source>Suma de Terminaciones: </source>
        <translation>Soma de Terminações: </translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Terminados em </translation>
    </message>
</context>
<context>
    <name>CarpetaPrograma</name>
    <message>
        <source>no se puede abrir el editor de textos</source>
        <translation>não é possível abrir o editor de texto</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>não é possível criar a pasta do programa</translation>
    </message>
</context>
<context>
    <name>ComandoAlgebra</name>
    <message>
        <source>Combina dos ficheros de apuestas por sus cinco números: ordena el sistema 1, suma ambos (con o sin repetidas), sus apuestas comunes, o el sistema 1 menos el 2. El resultado guarda el orden del sistema 1 y luego el del 2, y recibe estrellas según la regla. Las apuestas van a --out o a stdout, una por línea.</source>
        <translation>Combina dois ficheiros de apostas pelos seus cinco números: ordena o sistema 1, soma ambos (com ou sem repetidas), obtém as suas apostas comuns, ou o sistema 1 menos o 2. O resultado mantém a ordem do sistema 1 e depois a do 2, e recebe estrelas segundo a regra. As apostas vão para --out ou para stdout, uma por linha.</translation>
    </message>
    <message>
        <source>diga sort, add, add-unique, intersect o subtract</source>
        <translation>indique sort, add, add-unique, intersect ou subtract</translation>
    </message>
    <message>
        <source>dos estrellas fijas, dos al azar de las del resultado, o ninguna</source>
        <translation>duas estrelas fixas, duas ao acaso das do resultado, ou nenhuma</translation>
    </message>
    <message>
        <source>el sistema 1</source>
        <translation>o sistema 1</translation>
    </message>
    <message>
        <source>el sistema 1 no lleva estrellas</source>
        <translation>o sistema 1 não tem estrelas</translation>
    </message>
    <message>
        <source>el sistema 2</source>
        <translation>o sistema 2</translation>
    </message>
    <message>
        <source>el sistema 2 no lleva estrellas</source>
        <translation>o sistema 2 não tem estrelas</translation>
    </message>
    <message>
        <source>estrellas del resultado (por defecto 1,2; "" ninguna)</source>
        <translation>estrelas do resultado (por omissão 1,2; "" nenhuma)</translation>
    </message>
    <message>
        <source>falta --system1 FILE</source>
        <translation>falta --system1 FILE</translation>
    </message>
    <message>
        <source>ordenar de mayor a menor</source>
        <translation>ordenar do maior para o menor</translation>
    </message>
    <message>
        <source>ordenar, sumar, cruzar o restar dos ficheros de apuestas</source>
        <translation>ordenar, somar, cruzar ou subtrair dois ficheiros de apostas</translation>
    </message>
    <message>
        <source>semilla de las estrellas al azar</source>
        <translation>semente das estrelas ao acaso</translation>
    </message>
</context>
<context>
    <name>ComandoAnalyze</name>
    <message>
        <source>Cuenta cuántas apuestas del fichero (ASCII con estrellas) llevan cada número y cada estrella, con su porcentaje, luego lo mismo de más a menos frecuente, y las 55 parejas de estrellas con sus cuentas.</source>
        <translation>Conta quantas apostas do ficheiro (ASCII com estrelas) têm cada número e cada estrela, com a sua percentagem, depois o mesmo do mais para o menos frequente, e os 55 pares de estrelas com as suas contagens.</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>frecuencias de números, estrellas y parejas de estrellas de un fichero</source>
        <translation>frequências de números, estrelas e pares de estrelas de um ficheiro</translation>
    </message>
    <message>
        <source>las apuestas (fichero ASCII con estrellas)</source>
        <translation>as apostas (ficheiro ASCII com estrelas)</translation>
    </message>
</context>
<context>
    <name>ComandoCalc</name>
    <message>
        <source>--cpu-seconds va con --optimize</source>
        <translation>--cpu-seconds só se usa com --optimize</translation>
    </message>
    <message>
        <source>--moves va con --optimize</source>
        <translation>--moves só se usa com --optimize</translation>
    </message>
    <message>
        <source>--optimize necesita una garantía distinta de 5 (n): --type 1, 2 o 3</source>
        <translation>--optimize precisa de uma garantia diferente de 5 (n): --type 1, 2 ou 3</translation>
    </message>
    <message>
        <source>--optimize trabaja sobre un cálculo desde cero</source>
        <translation>--optimize trabalha sobre um cálculo a partir do zero</translation>
    </message>
    <message>
        <source>Forma todas las combinaciones de 5 de los números marcados, aplica los filtros activos, reduce con la garantía elegida y da a cada apuesta sus estrellas. Los ficheros --base y --ascii se leen donde aparecen: las opciones posteriores mandan. Ctrl-C detiene los ciclos y la optimización y conserva lo mejor.</source>
        <translation>Forma todas as combinações de 5 dos números marcados, aplica os filtros ativos, reduz com a garantia escolhida e dá a cada aposta as suas estrelas. Os ficheiros --base e --ascii são lidos onde aparecem: as opções posteriores prevalecem. Ctrl-C interrompe os ciclos e a otimização e conserva o melhor resultado.</translation>
    </message>
    <message>
        <source>ciclos</source>
        <translation>ciclos</translation>
    </message>
    <message>
        <source>con el origen desde fichero las estrellas van en secuencia: se usa el modo 3, no el %1</source>
        <translation>com a origem num ficheiro as estrelas vão em sequência: usa-se o modo 3, não o %1</translation>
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
        <translation>estrelas</translation>
    </message>
    <message>
        <source>iniciales</source>
        <translation>iniciais</translation>
    </message>
    <message>
        <source>líneas</source>
        <translation>linhas</translation>
    </message>
    <message>
        <source>líneas opt.</source>
        <translation>linhas otim.</translation>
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
        <translation>otimizadas</translation>
    </message>
    <message>
        <source>precio</source>
        <translation>preço</translation>
    </message>
    <message>
        <source>reducidas</source>
        <translation>reduzidas</translation>
    </message>
    <message>
        <source>segundos</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>un cálculo: combinar, filtrar, reducir y poner estrellas</source>
        <translation>um cálculo: combinar, filtrar, reduzir e atribuir estrelas</translation>
    </message>
</context>
<context>
    <name>ComandoCheck</name>
    <message>
        <source>Escruta las apuestas del fichero como el escrutador: contra la combinación ganadora (el resumen de premios; none o "" = nada marcado, otra cantidad de números o estrellas se rechaza) o contra un fichero de sorteos pasados (comas o punto y coma, estrellas 1..12, cabecera opcional): totales de cada categoría, sorteos con premio y el mejor premio.</source>
        <translation>Verifica as apostas do ficheiro como o verificador: contra a chave vencedora (o resumo de prémios; none ou "" = nada marcado, outra quantidade de números ou estrelas é rejeitada) ou contra um ficheiro de sorteios passados (vírgulas ou ponto e vírgula, estrelas 1..12, cabeçalho opcional): totais de cada categoria, sorteios com prémio e o melhor prémio.</translation>
    </message>
    <message>
        <source>dé --winning o --draws</source>
        <translation>indique --winning ou --draws</translation>
    </message>
    <message>
        <source>escrutar un fichero de apuestas contra una combinación o sorteos pasados</source>
        <translation>verificar um ficheiro de apostas contra uma chave ou sorteios passados</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>la combinación ganadora: 5 números y 2 estrellas distintos; none o "" = nada marcado</source>
        <translation>a chave vencedora: 5 números e 2 estrelas distintos; none ou "" = nada marcado</translation>
    </message>
    <message>
        <source>las apuestas (fichero ASCII con estrellas)</source>
        <translation>as apostas (ficheiro ASCII com estrelas)</translation>
    </message>
    <message>
        <source>sorteos pasados, uno por línea "fecha,n1,..,n5,e1,e2"</source>
        <translation>sorteios passados, um por linha "data,n1,..,n5,e1,e2"</translation>
    </message>
    <message>
        <source>sorteos: %1 de %2</source>
        <translation>sorteios: %1 de %2</translation>
    </message>
</context>
<context>
    <name>ComandoFicheros</name>
    <message>
        <source>las apuestas importadas tienen el %1, que --numbers no marca</source>
        <translation>as apostas importadas têm o %1, que --numbers não marca</translation>
    </message>
    <message>
        <source>ninguna apuesta importada de </source>
        <translation>nenhuma aposta importada de </translation>
    </message>
    <message>
        <source>no se puede usar el fichero BASE </source>
        <translation>não é possível usar o ficheiro BASE </translation>
    </message>
    <message>
        <source>partir de las apuestas de un fichero ASCII, como "Desde fichero"</source>
        <translation>partir das apostas de um ficheiro ASCII, como "De ficheiro"</translation>
    </message>
    <message>
        <source>un fichero BASE: números, estrellas, filtros, reducción; con errores se rechaza</source>
        <translation>um ficheiro BASE: números, estrelas, filtros, redução; se tiver erros é rejeitado</translation>
    </message>
</context>
<context>
    <name>ComandoGenerate</name>
    <message>
        <source>0..4294967295: la misma semilla da las mismas apuestas</source>
        <translation>0..4294967295: a mesma semente dá as mesmas apostas</translation>
    </message>
    <message>
        <source>N apuestas distintas al azar de los números dados</source>
        <translation>N apostas distintas ao acaso dos números dados</translation>
    </message>
    <message>
        <source>Saca N apuestas distintas al azar de todas las combinaciones de 5 de los números de la lista, cada una con las dos estrellas dadas. Sin --seed el reloj siembra el sorteo. Se rechaza (salida 2): menos de 5 números, una cantidad menor que 1, estrellas distintas de 2, más apuestas que el sistema total.</source>
        <translation>Tira N apostas distintas ao acaso de todas as combinações de 5 dos números da lista, cada uma com as duas estrelas dadas. Sem --seed o relógio dá a semente do sorteio. É rejeitado (saída 2): menos de 5 números, uma quantidade menor que 1, um número de estrelas diferente de 2, mais apostas do que o sistema total.</translation>
    </message>
    <message>
        <source>cuántas apuestas distintas</source>
        <translation>quantas apostas distintas</translation>
    </message>
    <message>
        <source>generando: %1 %</source>
        <translation>a gerar: %1 %</translation>
    </message>
    <message>
        <source>las dos estrellas de cada apuesta</source>
        <translation>as duas estrelas de cada aposta</translation>
    </message>
    <message>
        <source>los números, p. ej. 1-10,15 (1..50)</source>
        <translation>os números, p. ex. 1-10,15 (1..50)</translation>
    </message>
</context>
<context>
    <name>ComandoGuarantees</name>
    <message>
        <source>--below va solo con --holes</source>
        <translation>--below só se usa com --holes</translation>
    </message>
    <message>
        <source>--level va solo con --numbers</source>
        <translation>--level só se usa com --numbers</translation>
    </message>
    <message>
        <source>0..6, por defecto el nivel; 6 escribe todos los casos</source>
        <translation>0..6, por omissão o nível; 6 escreve todos os casos</translation>
    </message>
    <message>
        <source>Para cada caso del conjunto de referencia, cuántos números como mucho comparte con él alguna apuesta del sistema final, y cuántas apuestas finales comparten cada número de ellos.</source>
        <translation>Para cada caso do conjunto de referência, quantos números no máximo partilha com ele alguma aposta do sistema final, e quantas apostas finais partilham cada um desses números.</translation>
    </message>
    <message>
        <source>dé --numbers LIST o --reference FILE</source>
        <translation>indique --numbers LIST ou --reference FILE</translation>
    </message>
    <message>
        <source>el sistema final (solo cuentan los números)</source>
        <translation>o sistema final (só contam os números)</translation>
    </message>
    <message>
        <source>escribir los casos cuyo mejor resultado queda bajo B</source>
        <translation>escrever os casos cujo melhor resultado fica abaixo de B</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>garantías: %1 %</source>
        <translation>garantias: %1 %</translation>
    </message>
    <message>
        <source>números por caso de --numbers: 1..5, 0 = todos; por defecto 5</source>
        <translation>números por caso de --numbers: 1..5, 0 = todos; por omissão 5</translation>
    </message>
    <message>
        <source>qué garantiza un sistema final frente a un conjunto de referencia</source>
        <translation>o que um sistema final garante face a um conjunto de referência</translation>
    </message>
    <message>
        <source>referencia: las apuestas de un fichero importado</source>
        <translation>referência: as apostas de um ficheiro importado</translation>
    </message>
    <message>
        <source>referencia: todas las combinaciones de estos números</source>
        <translation>referência: todas as combinações destes números</translation>
    </message>
</context>
<context>
    <name>ComandoInforme</name>
    <message>
        <source>--optimize, --moves y --cpu-seconds son de calc: el informe describe el cálculo</source>
        <translation>--optimize, --moves e --cpu-seconds são do calc: o relatório descreve o cálculo</translation>
    </message>
    <message>
        <source>Calcula el ajuste del fichero BASE (con las opciones de calc) e imprime el resumen de números, estrellas y filtros, o el informe de las apuestas eliminadas por cada filtro, en el idioma elegido. El resumen lleva la dirección web guardada por el programa.</source>
        <translation>Calcula a configuração do ficheiro BASE (com as opções do calc) e imprime o resumo de números, estrelas e filtros, ou o relatório das apostas eliminadas por cada filtro, no idioma escolhido. O resumo inclui o endereço web guardado pelo programa.</translation>
    </message>
    <message>
        <source>diga summary o eliminated</source>
        <translation>indique summary ou eliminated</translation>
    </message>
    <message>
        <source>el informe resumen o el de eliminadas de un fichero BASE</source>
        <translation>o relatório de resumo ou o de eliminadas de um ficheiro BASE</translation>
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
        <translation>--numbers e --stars vão juntas</translation>
    </message>
    <message>
        <source>Traduce cada apuesta del fichero origen a los números y estrellas destino: por defecto el k-ésimo número origen menor pasa a ser el k-ésimo destino menor, y lo mismo con las estrellas. --map (--map-stars) elige en cambio, para cada destino D, el origen S al que sustituye; entonces cada número (estrella) destino necesita su pareja. Más números destino que los que usa el origen se rechazan salvo con --allow-unused (o con un sistema de la biblioteca sobre no más números que aquellos para los que se hizo): los sobrantes no van en ninguna apuesta. Las apuestas van a --out o a stdout. --library lista los sistemas que trae el programa; --from-library ID toma uno como origen.</source>
        <translation>Traduz cada aposta do ficheiro de origem para os números e estrelas de destino: por omissão, o k-ésimo menor número de origem passa a ser o k-ésimo menor destino, e o mesmo com as estrelas. --map (--map-stars) escolhe em vez disso, para cada destino D, a origem S que substitui; então cada número (estrela) de destino precisa do seu par. Mais números de destino do que os que a origem usa são rejeitados, exceto com --allow-unused (ou com um sistema da biblioteca aplicado a não mais números do que aqueles para os quais foi feito): os que sobram não entram em nenhuma aposta. As apostas vão para --out ou para stdout. --library lista os sistemas que o programa traz; --from-library ID usa um deles como origem.</translation>
    </message>
    <message>
        <source>acepta más números destino que los que usa el origen (los sobrantes no van en ninguna apuesta)</source>
        <translation>aceita mais números de destino do que os que a origem usa (os que sobram não entram em nenhuma aposta)</translation>
    </message>
    <message>
        <source>destino repetido en </source>
        <translation>destino repetido em </translation>
    </message>
    <message>
        <source>dé --source o --from-library</source>
        <translation>indique --source ou --from-library</translation>
    </message>
    <message>
        <source>dé los destinos como --numbers LIST --stars LIST o como --base FILE.xml</source>
        <translation>indique os destinos como --numbers LIST --stars LIST ou como --base FILE.xml</translation>
    </message>
    <message>
        <source>el sistema a traducir</source>
        <translation>o sistema a traduzir</translation>
    </message>
    <message>
        <source>falta --source FILE</source>
        <translation>falta --source FILE</translation>
    </message>
    <message>
        <source>las estrellas destino</source>
        <translation>as estrelas de destino</translation>
    </message>
    <message>
        <source>lista los sistemas de la biblioteca</source>
        <translation>lista os sistemas da biblioteca</translation>
    </message>
    <message>
        <source>lo mismo para las estrellas</source>
        <translation>o mesmo para as estrelas</translation>
    </message>
    <message>
        <source>los destinos de un fichero BASE</source>
        <translation>os destinos de um ficheiro BASE</translation>
    </message>
    <message>
        <source>los números destino</source>
        <translation>os números de destino</translation>
    </message>
    <message>
        <source>no hay sistema </source>
        <translation>não há sistema </translation>
    </message>
    <message>
        <source>para cada número destino D, el número origen S que lo da</source>
        <translation>para cada número de destino D, o número de origem S que o dá</translation>
    </message>
    <message>
        <source>pareja no válida: </source>
        <translation>par inválido: </translation>
    </message>
    <message>
        <source>traducir un sistema a otros números y estrellas</source>
        <translation>traduzir um sistema para outros números e estrelas</translation>
    </message>
    <message>
        <source>un destino de --map no es un número o estrella destino</source>
        <translation>um destino de --map não é um número ou estrela de destino</translation>
    </message>
    <message>
        <source>un sistema de la biblioteca (ID como 20-3) como origen</source>
        <translation>um sistema da biblioteca (ID como 20-3) como origem</translation>
    </message>
</context>
<context>
    <name>ComandoPrint</name>
    <message>
        <source>0 vertical, 1 apaisado</source>
        <translation>0 vertical, 1 horizontal</translation>
    </message>
    <message>
        <source>Imprime las apuestas del fichero (con estrellas) en boletos, un boleto por página, o con --summary la página resumen del trabajo. Los márgenes van en twips (1/1440 de pulgada) desde el origen de la página y por defecto son los de la configuración de impresión guardada. --pdf escribe un PDF A4 cuyo origen es la esquina superior izquierda del papel. --calibration (sin --bets) imprime el contorno de todas las casillas del modelo para ajustar los márgenes. Los modelos del usuario son ficheros JSON de la carpeta «modelos» del programa (docs/slip-model.md); --list-models los lista.</source>
        <translation>Imprime as apostas do ficheiro (com estrelas) em boletins, um boletim por página, ou com --summary a página de resumo do trabalho. As margens são em twips (1/1440 de polegada) a partir da origem da página e por omissão são as da configuração de impressão guardada. --pdf escreve um PDF A4 cuja origem é o canto superior esquerdo do papel. --calibration (sem --bets) imprime o contorno de todas as quadrículas do modelo para ajustar as margens. Os modelos do utilizador são ficheiros JSON da pasta «modelos» do programa (docs/slip-model.md); --list-models lista-os.</translation>
    </message>
    <message>
        <source>apuestas por boleto</source>
        <translation>apostas por boletim</translation>
    </message>
    <message>
        <source>dé --pdf FILE o --printer NAME</source>
        <translation>indique --pdf FILE ou --printer NAME</translation>
    </message>
    <message>
        <source>escribir un PDF A4</source>
        <translation>escrever um PDF A4</translation>
    </message>
    <message>
        <source>falta --bets FILE</source>
        <translation>falta --bets FILE</translation>
    </message>
    <message>
        <source>imprimiendo…</source>
        <translation>a imprimir…</translation>
    </message>
    <message>
        <source>imprimir en esa cola</source>
        <translation>imprimir nessa fila</translation>
    </message>
    <message>
        <source>imprimir la página de calibración del modelo</source>
        <translation>imprimir a página de calibração do modelo</translation>
    </message>
    <message>
        <source>imprimir la página resumen del trabajo</source>
        <translation>imprimir a página de resumo do trabalho</translation>
    </message>
    <message>
        <source>imprimir un fichero de apuestas en boletos, a PDF o a una impresora</source>
        <translation>imprimir um ficheiro de apostas em boletins, para PDF ou para uma impressora</translation>
    </message>
    <message>
        <source>las apuestas (con estrellas)</source>
        <translation>as apostas (com estrelas)</translation>
    </message>
    <message>
        <source>listar los modelos de boleto</source>
        <translation>listar os modelos de boletim</translation>
    </message>
    <message>
        <source>margen izquierdo en twips (por defecto el guardado)</source>
        <translation>margem esquerda em twips (por omissão a guardada)</translation>
    </message>
    <message>
        <source>margen superior en twips (por defecto el guardado)</source>
        <translation>margem superior em twips (por omissão a guardada)</translation>
    </message>
    <message>
        <source>modelo de boleto: 820, 830 o uno del usuario (--list-models)</source>
        <translation>modelo de boletim: 820, 830 ou um do utilizador (--list-models)</translation>
    </message>
    <message>
        <source>no hay ninguna impresora llamada </source>
        <translation>não há nenhuma impressora chamada </translation>
    </message>
    <message>
        <source>nombre del trabajo y del resumen</source>
        <translation>nome do trabalho e do resumo</translation>
    </message>
    <message>
        <source>sin cabecera</source>
        <translation>sem cabeçalho</translation>
    </message>
    <message>
        <source>sin estrellas</source>
        <translation>sem estrelas</translation>
    </message>
    <message>
        <source>sin marcas de lectura</source>
        <translation>sem marcas de leitura</translation>
    </message>
    <message>
        <source>solo el boleto N</source>
        <translation>só o boletim N</translation>
    </message>
    <message>
        <source>solo los boletos A a B</source>
        <translation>só os boletins A a B</translation>
    </message>
</context>
<context>
    <name>ComandoVersion</name>
    <message>
        <source>Pide al sitio web (--site, o la dirección web guardada por el programa) su fichero xml/kestrovaversion.xml y dice si existe una versión más nueva que la del programa, con las novedades. Sale con 1 cuando la comprobación falla (el motivo en stderr).</source>
        <translation>Pede ao sítio web (--site, ou o endereço web guardado pelo programa) o seu ficheiro xml/kestrovaversion.xml e diz se existe uma versão mais recente que a do programa, com as novidades. Sai com 1 quando a verificação falha (o motivo em stderr).</translation>
    </message>
    <message>
        <source>comprobar si hay una versión más nueva del programa</source>
        <translation>verificar se existe uma versão mais recente do programa</translation>
    </message>
    <message>
        <source>el sitio web al que preguntar (por defecto la dirección guardada)</source>
        <translation>o sítio web a consultar (por omissão o endereço guardado)</translation>
    </message>
</context>
<context>
    <name>ComprobarVersion</name>
    <message>
        <source>Consulte más información en </source>
        <translation>Consulte mais informações em </translation>
    </message>
    <message>
        <source>Error de conexión</source>
        <translation>Erro de ligação</translation>
    </message>
    <message>
        <source>Error de conexión a internet</source>
        <translation>Erro de ligação à internet</translation>
    </message>
    <message>
        <source>Existe una nueva versión disponible</source>
        <translation>Existe uma nova versão disponível</translation>
    </message>
    <message>
        <source>No ha sido posible comprobar la versión.</source>
        <translation>Não foi possível verificar a versão.</translation>
    </message>
    <message>
        <source>Nueva versión: </source>
        <translation>Nova versão: </translation>
    </message>
    <message>
        <source>Usted ya tiene la última versión.
No hay nueva versión disponible.</source>
        <translation>Já tem a versão mais recente.
Não há nenhuma versão nova disponível.</translation>
    </message>
</context>
<context>
    <name>Contexto</name>
    <message>
        <source>la salida estándar</source>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <source>no se puede escribir </source>
        <translation>não é possível escrever </translation>
    </message>
</context>
<context>
    <name>DesdeFichero</name>
    <message>
        <source>AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas</source>
        <translation>AVISO: O sistema importado tem apostas repetidas, que foram eliminadas</translation>
    </message>
    <message>
        <source>LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene %1 estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>AS ESTRELAS SERÃO GERADAS SEQUENCIALMENTE (a combinação importada tem %1 estrelas diferentes). DESEJA CONTINUAR MESMO ASSIM?</translation>
    </message>
    <message>
        <source>SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.</source>
        <translation>SÓ OS NÚMEROS DA COMBINAÇÃO SERÃO TRATADOS AO IMPORTAR, FILTRAR OU REDUZIR.</translation>
    </message>
    <message>
        <source>TOTAL apuestas repetidas: </source>
        <translation>TOTAL apostas repetidas: </translation>
    </message>
</context>
<context>
    <name>DestinosImpresion</name>
    <message>
        <source>Fichero PDF…</source>
        <translation>Ficheiro PDF…</translation>
    </message>
    <message>
        <source>Ficheros PDF (*.PDF)|*.PDF|</source>
        <translation>Ficheiros PDF (*.PDF)|*.PDF|</translation>
    </message>
    <message>
        <source>Guardar Fichero PDF</source>
        <translation>Guardar Ficheiro PDF</translation>
    </message>
    <message>
        <source>boletos</source>
        <translation>boletins</translation>
    </message>
    <message>
        <source>calibración</source>
        <translation>calibração</translation>
    </message>
    <message>
        <source>resumen</source>
        <translation>resumo</translation>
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
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>DialogosFichero</name>
    <message>
        <source>Abrir Fichero</source>
        <translation>Abrir Ficheiro</translation>
    </message>
    <message>
        <source>Abrir Sistema</source>
        <translation>Abrir Sistema</translation>
    </message>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Abrir uma BASE do ZORVANDIA em XML</translation>
    </message>
    <message>
        <source>Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|</source>
        <translation>Ficheiro BASE (*.XML)|*.XML|Todos os ficheiros (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|</source>
        <translation>Ficheiros de Apostas (*.TXT)|*.TXT|Ficheiros de Apostas (*.ASC)|*.ASC|Todos os ficheiros (*.*)|*.*|</translation>
    </message>
    <message>
        <source>Guardar una BASE de ZORVANDIA en XML</source>
        <translation>Guardar uma BASE do ZORVANDIA em XML</translation>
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
        <translation>O manual está em:</translation>
    </message>
    <message>
        <source>El sistema no tiene un programa que abra documentos (xdg-open), así que el manual no se puede mostrar.</source>
        <translation>O sistema não tem um programa que abra documentos (xdg-open), por isso não é possível mostrar o manual.</translation>
    </message>
    <message>
        <source>No hay ningún visor de PDF instalado para abrir el manual.</source>
        <translation>Não há nenhum visualizador de PDF instalado para abrir o manual.</translation>
    </message>
    <message>
        <source>¿Abrir la carpeta que lo contiene?</source>
        <translation>Abrir a pasta que o contém?</translation>
    </message>
</context>
<context>
    <name>Escrutar</name>
    <message>
        <source>Apuestas : </source>
        <translation>Apostas : </translation>
    </message>
    <message>
        <source>Boletos : </source>
        <translation>Boletins : </translation>
    </message>
    <message>
        <source>Importe : </source>
        <translation>Valor : </translation>
    </message>
</context>
<context>
    <name>FicherosRecientes</name>
    <message>
        <source>No se encuentra el fichero: </source>
        <translation>Ficheiro não encontrado: </translation>
    </message>
</context>
<context>
    <name>Filtros</name>
    <message>
        <source>ALTOS Y BAJOS</source>
        <translation>ALTOS E BAIXOS</translation>
    </message>
    <message>
        <source>DECENAS</source>
        <translation>DEZENAS</translation>
    </message>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTÂNCIAS</translation>
    </message>
    <message>
        <source>Filtrando ... Bajos y Altos</source>
        <translation>A filtrar ... Baixos e Altos</translation>
    </message>
    <message>
        <source>Filtrando ... Decenas</source>
        <translation>A filtrar ... Dezenas</translation>
    </message>
    <message>
        <source>Filtrando ... Distancias</source>
        <translation>A filtrar ... Distâncias</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos Relacionados</source>
        <translation>A filtrar ... Grupos Relacionados</translation>
    </message>
    <message>
        <source>Filtrando ... Grupos de Números</source>
        <translation>A filtrar ... Grupos de Números</translation>
    </message>
    <message>
        <source>Filtrando ... Pares e Impares</source>
        <translation>A filtrar ... Pares e Ímpares</translation>
    </message>
    <message>
        <source>Filtrando ... Posiciones</source>
        <translation>A filtrar ... Posições</translation>
    </message>
    <message>
        <source>Filtrando ... Seguidos</source>
        <translation>A filtrar ... Seguidos</translation>
    </message>
    <message>
        <source>Filtrando ... Sumas</source>
        <translation>A filtrar ... Somas</translation>
    </message>
    <message>
        <source>Filtrando ... Terminaciones</source>
        <translation>A filtrar ... Terminações</translation>
    </message>
    <message>
        <source>GRUPOS DE NUMEROS</source>
        <translation>GRUPOS DE NÚMEROS</translation>
    </message>
    <message>
        <source>GRUPOSRELACIONADOS</source>
        <translation>GRUPOSRELACIONADOS</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>PARES E ÍMPARES</translation>
    </message>
    <message>
        <source>POSICIONES</source>
        <translation>POSIÇÕES</translation>
    </message>
    <message>
        <source>SEGUIDOS</source>
        <translation>SEGUIDOS</translation>
    </message>
    <message>
        <source>SUMAS</source>
        <translation>SOMAS</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>TERMINAÇÕES</translation>
    </message>
</context>
<context>
    <name>GarantiasAcciones</name>
    <message>
        <source>Apuestas</source>
        <translation>Apostas</translation>
    </message>
    <message>
        <source>Con menos de %1 aciertos</source>
        <translation>Com menos de %1 acertos</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Guardar as apostas em modo ASCII(texto)</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Percentagens</translation>
    </message>
    <message>
        <source>Sólo se pueden guardar como apuestas los casos de 5 números ("si 5 Aciertos" o "Todas")</source>
        <translation>Só se podem guardar como apostas os casos de 5 números ("se 5 Acertos" ou "Todas")</translation>
    </message>
    <message>
        <source>Todas las apuestas</source>
        <translation>Todas as apostas</translation>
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
        <translation> Acertos</translation>
    </message>
    <message>
        <source> Apuestas)</source>
        <translation> Apostas)</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Apuestas</source>
        <translation>Apostas</translation>
    </message>
    <message>
        <source>Apuestas actuales : </source>
        <translation>Apostas atuais : </translation>
    </message>
    <message>
        <source>Calculando garantías y porcentajes ...</source>
        <translation>A calcular garantias e percentagens ...</translation>
    </message>
    <message>
        <source>Cálculo de Garantías y de Porcentajes sólo sobre Números</source>
        <translation>Cálculo de Garantias e de Percentagens só sobre Números</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Parar o processo</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA CONDICIONADO</source>
        <translation>Garantias sobre o SISTEMA CONDICIONADO</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA IMPORTADO</source>
        <translation>Garantias sobre o SISTEMA IMPORTADO</translation>
    </message>
    <message>
        <source>Garantías sobre el SISTEMA TOTAL</source>
        <translation>Garantias sobre o SISTEMA TOTAL</translation>
    </message>
    <message>
        <source>Guardar en modo ASCII(texto) las apuestas</source>
        <translation>Guardar as apostas em modo ASCII(texto)</translation>
    </message>
    <message>
        <source>Información para copiar y pegar en otro lugar</source>
        <translation>Informação para copiar e colar noutro local</translation>
    </message>
    <message>
        <source>Porcentajes</source>
        <translation>Percentagens</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Ver informe de garantías en el Bloc de Notas</source>
        <translation>Ver relatório de garantias no Bloco de Notas</translation>
    </message>
    <message>
        <source>si </source>
        <translation>se </translation>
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
        <translation> se </translation>
    </message>
    <message>
        <source>Proceso de cálculo de porcentajes/garantías detenido</source>
        <translation>Processo de cálculo de percentagens/garantias interrompido</translation>
    </message>
</context>
<context>
    <name>Generador</name>
    <message>
        <source> Apuestas</source>
        <translation> Apostas</translation>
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
        <translation>Guardar Ficheiro</translation>
    </message>
    <message>
        <source>no se puede crear la carpeta del programa</source>
        <translation>não é possível criar a pasta do programa</translation>
    </message>
</context>
<context>
    <name>GuardarApuestas</name>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Guardar as apostas em modo ASCII</translation>
    </message>
</context>
<context>
    <name>Historial</name>
    <message>
        <source> sorteo)</source>
        <translation> sorteio)</translation>
    </message>
    <message>
        <source> sorteos)</source>
        <translation> sorteios)</translation>
    </message>
    <message>
        <source>Apuestas premiadas en todos los sorteos :</source>
        <translation>Apostas premiadas em todos os sorteios :</translation>
    </message>
    <message>
        <source>Mejor premio : </source>
        <translation>Melhor prémio : </translation>
    </message>
    <message>
        <source>Sorteos : </source>
        <translation>Sorteios : </translation>
    </message>
    <message>
        <source>Sorteos con premio : </source>
        <translation>Sorteios com prémio : </translation>
    </message>
    <message>
        <source>ninguno</source>
        <translation>nenhum</translation>
    </message>
</context>
<context>
    <name>HistorialFilas</name>
    <message>
        <source>Combinación</source>
        <translation>Combinação</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Ficheros CSV (*.CSV)|*.CSV|</source>
        <translation>Ficheiros CSV (*.CSV)|*.CSV|</translation>
    </message>
    <message>
        <source>Guardar Fichero CSV</source>
        <translation>Guardar Ficheiro CSV</translation>
    </message>
    <message>
        <source>Mejor premio</source>
        <translation>Melhor prémio</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Prémios</translation>
    </message>
    <message>
        <source>sin premio</source>
        <translation>sem prémio</translation>
    </message>
</context>
<context>
    <name>HistorialSorteos</name>
    <message>
        <source>el fichero no tiene ningún sorteo</source>
        <translation>o ficheiro não tem nenhum sorteio</translation>
    </message>
    <message>
        <source>línea </source>
        <translation>linha </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>não é possível ler o ficheiro </translation>
    </message>
    <message>
        <source>se esperan 8 campos (fecha, 5 números, 2 estrellas) y hay </source>
        <translation>esperam-se 8 campos (data, 5 números, 2 estrelas) e há </translation>
    </message>
</context>
<context>
    <name>ImportarASCII</name>
    <message>
        <source>Apuesta con menos de 5 números (Apuesta </source>
        <translation>Aposta com menos de 5 números (Aposta </translation>
    </message>
    <message>
        <source>Apuesta con menos de 7 números (Apuesta </source>
        <translation>Aposta com menos de 7 números (Aposta </translation>
    </message>
    <message>
        <source>Apuestas con estrellas fuera del intervalo 1-%1 (Apuesta </source>
        <translation>Apostas com estrelas fora do intervalo 1-%1 (Aposta </translation>
    </message>
    <message>
        <source>Apuestas con números fuera del intervalo 1-50 (Apuesta </source>
        <translation>Apostas com números fora do intervalo 1-50 (Aposta </translation>
    </message>
    <message>
        <source>Apuestas con números no en orden ascendente (Apuesta </source>
        <translation>Apostas com números fora da ordem crescente (Aposta </translation>
    </message>
    <message>
        <source>no se puede leer el fichero </source>
        <translation>não é possível ler o ficheiro </translation>
    </message>
    <message>
        <source>valor no numérico '%1' en la apuesta %2</source>
        <translation>valor não numérico '%1' na aposta %2</translation>
    </message>
</context>
<context>
    <name>InformeEliminadas</name>
    <message>
        <source>1.BAJOS Y ALTOS: </source>
        <translation>1.BAIXOS E ALTOS: </translation>
    </message>
    <message>
        <source>10.POSICIONES: </source>
        <translation>10.POSIÇÕES: </translation>
    </message>
    <message>
        <source>2.DECENAS: </source>
        <translation>2.DEZENAS: </translation>
    </message>
    <message>
        <source>3.DISTANCIAS: </source>
        <translation>3.DISTÂNCIAS: </translation>
    </message>
    <message>
        <source>4.GRUPOS DE NUMEROS: </source>
        <translation>4.GRUPOS DE NÚMEROS: </translation>
    </message>
    <message>
        <source>5.PARES E IMPARES: </source>
        <translation>5.PARES E ÍMPARES: </translation>
    </message>
    <message>
        <source>6.SEGUIDOS: </source>
        <translation>6.SEGUIDOS: </translation>
    </message>
    <message>
        <source>7.SUMAS: </source>
        <translation>7.SOMAS: </translation>
    </message>
    <message>
        <source>8.TERMINACIONES: </source>
        <translation>8.TERMINAÇÕES: </translation>
    </message>
    <message>
        <source>9.GRUPOS RELACIONADOS: </source>
        <translation>9.GRUPOS RELACIONADOS: </translation>
    </message>
    <message>
        <source>Eliminadas por cada Filtro Activo:</source>
        <translation>Eliminadas por cada Filtro Ativo:</translation>
    </message>
    <message>
        <source>TOTAL Apuestas Condicionadas: </source>
        <translation>TOTAL Apostas Condicionadas: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Eliminadas: </source>
        <translation>TOTAL Apostas Eliminadas: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas Iniciales: </source>
        <translation>TOTAL Apostas Iniciais: </translation>
    </message>
    <message>
        <source>TOTAL Apuestas en Reducción: </source>
        <translation>TOTAL Apostas na Redução: </translation>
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
        <translation>Base do ficheiro   : </translation>
    </message>
    <message>
        <source>COMBINACION</source>
        <translation>COMBINAÇÃO</translation>
    </message>
    <message>
        <source>ESTRELLAS:</source>
        <translation>ESTRELAS:</translation>
    </message>
    <message>
        <source>FILTROS</source>
        <translation>FILTROS</translation>
    </message>
    <message>
        <source>Importe            : </source>
        <translation>Valor              : </translation>
    </message>
    <message>
        <source>NUMEROS:</source>
        <translation>NÚMEROS:</translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Nome da combinação : </translation>
    </message>
    <message>
        <source>Nº de Apuestas     : </source>
        <translation>Nº de Apostas      : </translation>
    </message>
    <message>
        <source>Programa           : ZORVAN </source>
        <translation>Programa           : ZORVAN </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>RESUMO</translation>
    </message>
</context>
<context>
    <name>InformesDetallados</name>
    <message>
        <source>Apuestas ..... : </source>
        <translation>Apostas ...... : </translation>
    </message>
    <message>
        <source>Combinación ganadora: </source>
        <translation>Chave vencedora ... : </translation>
    </message>
    <message>
        <source>Condicionadas  : </source>
        <translation>Condicionadas  : </translation>
    </message>
    <message>
        <source>Estrellas .... : </source>
        <translation>Estrelas ..... : </translation>
    </message>
    <message>
        <source>Fecha ........ : </source>
        <translation>Data ......... : </translation>
    </message>
    <message>
        <source>Fecha ............. : </source>
        <translation>Data .............. : </translation>
    </message>
    <message>
        <source>INFORME DE APUESTAS</source>
        <translation>RELATÓRIO DE APOSTAS</translation>
    </message>
    <message>
        <source>INFORME DEL ESCRUTINIO</source>
        <translation>RELATÓRIO DA VERIFICAÇÃO</translation>
    </message>
    <message>
        <source>Iniciales .... : </source>
        <translation>Iniciais ..... : </translation>
    </message>
    <message>
        <source>Números ...... : </source>
        <translation>Números ...... : </translation>
    </message>
    <message>
        <source>Precio ....... : </source>
        <translation>Preço ........ : </translation>
    </message>
    <message>
        <source>Reducidas .... : </source>
        <translation>Reduzidas .... : </translation>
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
        <translation>CHAVE VENCEDORA</translation>
    </message>
    <message>
        <source>ESTRELLAS MAYORES DE %1</source>
        <translation>ESTRELAS MAIORES QUE %1</translation>
    </message>
    <message>
        <source>FICHERO</source>
        <translation>FICHEIRO</translation>
    </message>
    <message>
        <source>NUMEROS</source>
        <translation>NÚMEROS</translation>
    </message>
    <message>
        <source>REDUCCION</source>
        <translation>REDUÇÃO</translation>
    </message>
    <message>
        <source>más de 7 valores</source>
        <translation>mais de 7 valores</translation>
    </message>
</context>
<context>
    <name>LecturaFiltros</name>
    <message>
        <source>más de 4 subgrupos en el grupo %1</source>
        <translation>mais de 4 subgrupos no grupo %1</translation>
    </message>
</context>
<context>
    <name>LecturaPlantilla</name>
    <message>
        <source>Modelo de boleto «%1»: %2</source>
        <translation>Modelo de boletim «%1»: %2</translation>
    </message>
    <message>
        <source>campo desconocido «%1»</source>
        <translation>campo desconhecido «%1»</translation>
    </message>
    <message>
        <source>campo repetido «%1»</source>
        <translation>campo repetido «%1»</translation>
    </message>
    <message>
        <source>el documento debe ser un objeto</source>
        <translation>o documento deve ser um objeto</translation>
    </message>
    <message>
        <source>falta el campo «%1»</source>
        <translation>falta o campo «%1»</translation>
    </message>
    <message>
        <source>no es JSON válido (%1 en el byte %2)</source>
        <translation>não é JSON válido (%1 no byte %2)</translation>
    </message>
    <message>
        <source>no se puede leer (</source>
        <translation>não é possível ler (</translation>
    </message>
    <message>
        <source>ocupa más de 64 KiB</source>
        <translation>ocupa mais de 64 KiB</translation>
    </message>
    <message>
        <source>«%1» debe ser un color #RRGGBB</source>
        <translation>«%1» deve ser uma cor #RRGGBB</translation>
    </message>
    <message>
        <source>«%1» debe ser un número entero de %2 a %3</source>
        <translation>«%1» deve ser um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>«%1» debe ser un objeto</source>
        <translation>«%1» deve ser um objeto</translation>
    </message>
    <message>
        <source>«%1» debe ser un texto de 1 a %2 caracteres, sin caracteres de control</source>
        <translation>«%1» deve ser um texto de 1 a %2 caracteres, sem caracteres de controlo</translation>
    </message>
    <message>
        <source>«%1» debe ser una lista de %2 a %3 elementos</source>
        <translation>«%1» deve ser uma lista de %2 a %3 elementos</translation>
    </message>
    <message>
        <source>«%1» debe tener «down» o «across», solo uno</source>
        <translation>«%1» deve ter «down» ou «across», só um deles</translation>
    </message>
    <message>
        <source>«%1» se sale del boleto</source>
        <translation>«%1» sai fora do boletim</translation>
    </message>
    <message>
        <source>«format» debe ser "%1"</source>
        <translation>«format» deve ser "%1"</translation>
    </message>
</context>
<context>
    <name>LineasFichero</name>
    <message>
        <source>el fichero ha cambiado mientras se leía</source>
        <translation>o ficheiro foi alterado durante a leitura</translation>
    </message>
    <message>
        <source>error al leer el fichero</source>
        <translation>erro ao ler o ficheiro</translation>
    </message>
    <message>
        <source>línea demasiado larga</source>
        <translation>linha demasiado longa</translation>
    </message>
</context>
<context>
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>O jogo de %1 estrelas será usado quando voltar a abrir o programa.</translation>
    </message>
</context>
<context>
    <name>LogicaImprimir</name>
    <message>
        <source> Apuestas</source>
        <translation> Apostas</translation>
    </message>
</context>
<context>
    <name>Mensajes</name>
    <message>
        <source> : Debe rellenar al menos un acierto</source>
        <translation> : Deve preencher pelo menos um acerto</translation>
    </message>
    <message>
        <source> : No ha marcado ningún número y hay aciertos seleccionados</source>
        <translation> : Não marcou nenhum número e há acertos selecionados</translation>
    </message>
    <message>
        <source> APUESTAS</source>
        <translation> APOSTAS</translation>
    </message>
    <message>
        <source> apuestas)</source>
        <translation> apostas)</translation>
    </message>
    <message>
        <source>AVISO : La Base fue importada desde el fichero en ASCII:</source>
        <translation>AVISO : A Base foi importada do ficheiro em ASCII:</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>AVISO: DEVE SELECIONAR NO MÍNIMO 2 ESTRELAS</translation>
    </message>
    <message>
        <source>AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS</source>
        <translation>AVISO: DEVE SELECIONAR NO MÍNIMO 5 NÚMEROS</translation>
    </message>
    <message>
        <source>AVISO: ES OBLIGATORIO SELECCIONAR SOLO 2 ESTRELLAS</source>
        <translation>AVISO: É OBRIGATÓRIO SELECIONAR APENAS 2 ESTRELAS</translation>
    </message>
    <message>
        <source>AVISO: HAY QUE SELECCIONAR 5 NUMEROS Y 2 ESTRELLAS PARA ESCRUTAR</source>
        <translation>AVISO: É PRECISO SELECIONAR 5 NÚMEROS E 2 ESTRELAS PARA VERIFICAR</translation>
    </message>
    <message>
        <source>AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, </source>
        <translation>AVISO: Foram detetados valores diferentes de (01,02,...,50) ao importar algumas apostas, </translation>
    </message>
    <message>
        <source>AVISO: Se han importado 0 apuestas.</source>
        <translation>AVISO: Foram importadas 0 apostas.</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 2 estrellas</source>
        <translation>AVISO: tem de marcar 2 estrelas</translation>
    </message>
    <message>
        <source>AVISO: tiene que marcar 5 números</source>
        <translation>AVISO: tem de marcar 5 números</translation>
    </message>
    <message>
        <source>Analizando ...</source>
        <translation>A analisar ...</translation>
    </message>
    <message>
        <source>Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de dicho fichero.</source>
        <translation>Deve importá-lo de novo com a opção 'De ficheiro' se quiser que a sua Combinação parta desse ficheiro.</translation>
    </message>
    <message>
        <source>EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?</source>
        <translation>O FICHEIRO JÁ EXISTE, DESEJA SUBSTITUÍ-LO?</translation>
    </message>
    <message>
        <source>ERROR AL ABRIR EL FICHERO</source>
        <translation>ERRO AO ABRIR O FICHEIRO</translation>
    </message>
    <message>
        <source>ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS</source>
        <translation>ERRO AO GERAR O FICHEIRO NO BLOCO DE NOTAS</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO</source>
        <translation>ERRO AO GUARDAR O FICHEIRO</translation>
    </message>
    <message>
        <source>ERROR AL GUARDAR EL FICHERO CON LA REDUCCION</source>
        <translation>ERRO AO GUARDAR O FICHEIRO COM A REDUÇÃO</translation>
    </message>
    <message>
        <source>ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO</source>
        <translation>ERRO AO IMPORTAR O FICHEIRO, FICHEIRO NÃO IMPORTADO</translation>
    </message>
    <message>
        <source>ERROR en GRUPO</source>
        <translation>ERRO no GRUPO</translation>
    </message>
    <message>
        <source>ERROR: Algún número DESTINO(en rojo) no tiene asignado número ORIGEN (Rellene los Combos)</source>
        <translation>ERRO: Algum número DESTINO(a vermelho) não tem número ORIGEM atribuído (Preencha as listas)</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de estrellas seleccionadas del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERRO: Quantidade de estrelas selecionadas do sistema DESTINO(a vermelho) diferente da do sistema ORIGEM</translation>
    </message>
    <message>
        <source>ERROR: Cantidad de números seleccionados del sistema DESTINO(en rojo) distinto del sistema ORIGEN</source>
        <translation>ERRO: Quantidade de números selecionados do sistema DESTINO(a vermelho) diferente da do sistema ORIGEM</translation>
    </message>
    <message>
        <source>ERROR: DEBE COMPLETAR LOS CAMPOS INTERVALO DE BOLETOS</source>
        <translation>ERRO: DEVE PREENCHER OS CAMPOS INTERVALO DE BOLETINS</translation>
    </message>
    <message>
        <source>ERROR: EL INTERVALO DE BOLETOS DEBE ESTAR ENTRE 1 y </source>
        <translation>ERRO: O INTERVALO DE BOLETINS DEVE ESTAR ENTRE 1 e </translation>
    </message>
    <message>
        <source>ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y </source>
        <translation>ERRO: O NÚMERO DO BOLETIM DEVE ESTAR ENTRE 1 e </translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0</source>
        <translation>ERRO: O Nº DE APOSTAS A GERAR TEM DE SER MAIOR QUE 0</translation>
    </message>
    <message>
        <source>ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS DEL SISTEMA TOTAL (tiene </source>
        <translation>ERRO: O Nº DE APOSTAS A GERAR TEM DE SER MENOR OU IGUAL AO Nº DE APOSTAS DO SISTEMA TOTAL (tem </translation>
    </message>
    <message>
        <source>ERROR: Esa estrella del sistema ORIGEN ya esta seleccionada</source>
        <translation>ERRO: Essa estrela do sistema ORIGEM já está selecionada</translation>
    </message>
    <message>
        <source>ERROR: Ese número del sistema ORIGEN ya esta seleccionado</source>
        <translation>ERRO: Esse número do sistema ORIGEM já está selecionado</translation>
    </message>
    <message>
        <source>ERROR: FICHERO DE AYUDA(ayudaZORVANDIA.pdf) NO ENCONTRADO O ERRONEO</source>
        <translation>ERRO: FICHEIRO DE AJUDA(ayudaZORVANDIA.pdf) NÃO ENCONTRADO OU INVÁLIDO</translation>
    </message>
    <message>
        <source>ERROR: HAY MAS DE 2 ESTRELLAS SELECCIONADAS</source>
        <translation>ERRO: HÁ MAIS DE 2 ESTRELAS SELECIONADAS</translation>
    </message>
    <message>
        <source>ERROR: Hay 0 apuestas importadas</source>
        <translation>ERRO: Há 0 apostas importadas</translation>
    </message>
    <message>
        <source>ERROR: La distancia máxima debe ser mayor que la mínima</source>
        <translation>ERRO: A distância máxima deve ser maior que a mínima</translation>
    </message>
    <message>
        <source>ERROR: La suma máxima debe ser menor que 240</source>
        <translation>ERRO: A soma máxima deve ser menor que 240</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima debe ser mayor que 15</source>
        <translation>ERRO: A soma mínima deve ser maior que 15</translation>
    </message>
    <message>
        <source>ERROR: La suma mínima no puede ser mayor que la suma máxima</source>
        <translation>ERRO: A soma mínima não pode ser maior que a soma máxima</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 1</source>
        <translation>ERRO: O SISTEMA 1 NÃO ESTÁ CARREGADO</translation>
    </message>
    <message>
        <source>ERROR: NO ESTA CARGADO EL SISTEMA 2</source>
        <translation>ERRO: O SISTEMA 2 NÃO ESTÁ CARREGADO</translation>
    </message>
    <message>
        <source>ERROR: NO HAY NINGUN SISTEMA GENERADO PARA GUARDARLO</source>
        <translation>ERRO: NÃO HÁ NENHUM SISTEMA GERADO PARA GUARDAR</translation>
    </message>
    <message>
        <source>ERROR: NO HAY SIGUIENTE BOLETO</source>
        <translation>ERRO: NÃO HÁ BOLETIM SEGUINTE</translation>
    </message>
    <message>
        <source>ERROR: NO SE HA ENCONTRADO LA IMAGEN EN LA RUTA ESPECIFICADA</source>
        <translation>ERRO: NÃO FOI ENCONTRADA A IMAGEM NO CAMINHO ESPECIFICADO</translation>
    </message>
    <message>
        <source>ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES</source>
        <translation>ERRO: NÃO FORAM CALCULADAS AS GARANTIAS NEM AS PERCENTAGENS</translation>
    </message>
    <message>
        <source>ERROR: NO SE PUEDE GUARDAR, EL SISTEMA RESULTANTE TIENE 0 APUESTAS</source>
        <translation>ERRO: NÃO É POSSÍVEL GUARDAR, O SISTEMA RESULTANTE TEM 0 APOSTAS</translation>
    </message>
    <message>
        <source>ERROR: No hay apuestas generadas</source>
        <translation>ERRO: Não há apostas geradas</translation>
    </message>
    <message>
        <source>ERROR: No se permiten valores nulos</source>
        <translation>ERRO: Não são permitidos valores nulos</translation>
    </message>
    <message>
        <source>ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR</source>
        <translation>ERRO: OCORREU UM ERRO AO IMPRIMIR</translation>
    </message>
    <message>
        <source>ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones</source>
        <translation>ERRO: Foram geradas 0 apostas depois de condicionar, altere as condições</translation>
    </message>
    <message>
        <source>ERROR: Si activa Distancias Ordenadas, la diferencia de las distancias debe estar en orden ascendente</source>
        <translation>ERRO: Se ativar Distâncias Ordenadas, a diferença das distâncias deve estar por ordem crescente</translation>
    </message>
    <message>
        <source>ERROR: Si activa un intervalo, es obligatorio poner valores &gt; 0 en todos los demás intervalos de distancias</source>
        <translation>ERRO: Se ativar um intervalo, é obrigatório pôr valores &gt; 0 em todos os outros intervalos de distâncias</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR 0 ESTRELLAS</source>
        <translation>ERRO: TEM DE SELECIONAR 0 ESTRELAS</translation>
    </message>
    <message>
        <source>ERROR: TIENE QUE SELECCIONAR MINIMO 2 ESTRELLAS</source>
        <translation>ERRO: TEM DE SELECIONAR NO MÍNIMO 2 ESTRELAS</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia máxima esta en blanco</source>
        <translation>ERRO: algum valor de distância máxima está em branco</translation>
    </message>
    <message>
        <source>ERROR: algún valor de distancia mínima esta en blanco</source>
        <translation>ERRO: algum valor de distância mínima está em branco</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones máxima esta en blanco</source>
        <translation>ERRO: o valor da soma de terminações máxima está em branco</translation>
    </message>
    <message>
        <source>ERROR: el valor de la suma de terminaciones mínima esta en blanco</source>
        <translation>ERRO: o valor da soma de terminações mínima está em branco</translation>
    </message>
    <message>
        <source>ERROR: la suma de terminaciones máxima debe ser mayor que la mínima</source>
        <translation>ERRO: a soma de terminações máxima deve ser maior que a mínima</translation>
    </message>
    <message>
        <source>ERRORES detectados al abrir la BASE:</source>
        <translation>ERROS detetados ao abrir a BASE:</translation>
    </message>
    <message>
        <source>El fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o 01,02,03,04,05+06,07 o 01 02 03 04 05 06 07</source>
        <translation>O ficheiro tem de estar no formato: 01020304050607 ou 0102030405*0607 ou 01,02,03,04,05+06,07 ou 01 02 03 04 05 06 07</translation>
    </message>
    <message>
        <source>HAY UN FICHERO IMPORTADO Y SE BORRARA, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>HÁ UM FICHEIRO IMPORTADO QUE SERÁ APAGADO, DESEJA CONTINUAR MESMO ASSIM?</translation>
    </message>
    <message>
        <source>INTRODUZCA UN NOMBRE DE FICHERO</source>
        <translation>INTRODUZA UM NOME DE FICHEIRO</translation>
    </message>
    <message>
        <source>NO EXISTE NINGUN FICHERO CON ESE NOMBRE</source>
        <translation>NÃO EXISTE NENHUM FICHEIRO COM ESSE NOME</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?</source>
        <translation>NÃO GUARDOU A COMBINAÇÃO ATUAL EM XML, DESEJA CONTINUAR MESMO ASSIM?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?</source>
        <translation>NÃO GUARDOU A COMBINAÇÃO ATUAL EM XML, DESEJA INICIALIZÁ-LA MESMO ASSIM?</translation>
    </message>
    <message>
        <source>NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?</source>
        <translation>NÃO GUARDOU A COMBINAÇÃO ATUAL EM XML, DESEJA SAIR MESMO ASSIM?</translation>
    </message>
    <message>
        <source>No puede haber más condiciones que subgrupos activados</source>
        <translation>Não pode haver mais condições do que subgrupos ativados</translation>
    </message>
    <message>
        <source>SOLO SE PUEDEN IMPORTAR </source>
        <translation>SÓ SE PODEM IMPORTAR </translation>
    </message>
    <message>
        <source>Se han generado más de 3.000.000 de apuestas, ¿ desea continuar ?</source>
        <translation>Foram geradas mais de 3.000.000 de apostas, deseja continuar?</translation>
    </message>
    <message>
        <source>Si activa un subgrupo, debe de haber al menos una condición marcada</source>
        <translation>Se ativar um subgrupo, deve haver pelo menos uma condição marcada</translation>
    </message>
    <message>
        <source>dichos caracteres han sido sustituidos por el 01.</source>
        <translation>esses caracteres foram substituídos por 01.</translation>
    </message>
    <message>
        <source>estrella fuera de 1..%1: </source>
        <translation>estrela fora de 1..%1: </translation>
    </message>
    <message>
        <source>estrella repetida: </source>
        <translation>estrela repetida: </translation>
    </message>
    <message>
        <source>número fuera de 1..%1: </source>
        <translation>número fora de 1..%1: </translation>
    </message>
    <message>
        <source>número repetido: </source>
        <translation>número repetido: </translation>
    </message>
    <message>
        <source>¿ IMPRIMIR TODOS LOS BOLETOS ?</source>
        <translation>IMPRIMIR TODOS OS BOLETINS?</translation>
    </message>
</context>
<context>
    <name>ModelosUsuario</name>
    <message>
        <source>Hay más de %1 modelos de boleto en «%2»; el resto no se lee.</source>
        <translation>Há mais de %1 modelos de boletim em «%2»; os restantes não são lidos.</translation>
    </message>
    <message>
        <source>el nombre debe ser de 1 a 32 letras, cifras, «-» o «_» y no el de un modelo incorporado (820, 830)</source>
        <translation>o nome deve ter de 1 a 32 letras, algarismos, «-» ou «_» e não ser o de um modelo incorporado (820, 830)</translation>
    </message>
    <message>
        <source>no hay ningún modelo de boleto llamado %1</source>
        <translation>não há nenhum modelo de boletim chamado %1</translation>
    </message>
</context>
<context>
    <name>ObservadoresCalc</name>
    <message>
        <source>, mejor %1 apuestas</source>
        <translation>, melhor %1 apostas</translation>
    </message>
    <message>
        <source>optimizando: mejor %1, prueba %2 apuestas, %3 sin cubrir, quedan %4 s</source>
        <translation>a otimizar: melhor %1, testa %2 apostas, %3 por cobrir, faltam %4 s</translation>
    </message>
    <message>
        <source>reducción: %1 %, ciclo %2</source>
        <translation>redução: %1 %, ciclo %2</translation>
    </message>
</context>
<context>
    <name>Opciones</name>
    <message>
        <source> está fuera de </source>
        <translation> está fora de </translation>
    </message>
    <message>
        <source>: falta el valor</source>
        <translation>: falta o valor</translation>
    </message>
    <message>
        <source>: valor vacío</source>
        <translation>: valor vazio</translation>
    </message>
    <message>
        <source>escribir las apuestas ahí en vez de en stdout</source>
        <translation>escrever as apostas aí em vez de em stdout</translation>
    </message>
    <message>
        <source>esta ayuda</source>
        <translation>esta ajuda</translation>
    </message>
    <message>
        <source>estrellas del juego (por defecto las del programa, si no 11)</source>
        <translation>estrelas do jogo (por omissão as do programa, senão 11)</translation>
    </message>
    <message>
        <source>hilos de trabajo: 0 todos los núcleos, 1 uno solo</source>
        <translation>threads de trabalho: 0 todos os núcleos, 1 só um</translation>
    </message>
    <message>
        <source>idioma de los textos (por defecto el del programa, si no es)</source>
        <translation>idioma dos textos (por omissão o do programa, senão es)</translation>
    </message>
    <message>
        <source>necesita un nombre de fichero, no uno vacío</source>
        <translation>precisa de um nome de ficheiro, não de um vazio</translation>
    </message>
    <message>
        <source>opción desconocida: </source>
        <translation>opção desconhecida: </translation>
    </message>
    <message>
        <source>sin línea de progreso</source>
        <translation>sem linha de progresso</translation>
    </message>
    <message>
        <source>un objeto JSON en stdout (también los fallos)</source>
        <translation>um objeto JSON em stdout (também as falhas)</translation>
    </message>
    <message>
        <source>valor no válido: </source>
        <translation>valor inválido: </translation>
    </message>
</context>
<context>
    <name>PanelHistorial</name>
    <message>
        <source>Apuestas premiadas por sorteo</source>
        <translation>Apostas premiadas por sorteio</translation>
    </message>
    <message>
        <source>Guarda la tabla de sorteos en un fichero CSV</source>
        <translation>Guarda a tabela de sorteios num ficheiro CSV</translation>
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
        <translation>A aposta %1 tem o número %2 e o modelo de boletim %3 não tem quadrícula para ele.</translation>
    </message>
    <message>
        <source>La apuesta %1 tiene la estrella %2 y el modelo de boleto %3 no tiene casilla para ella.</source>
        <translation>A aposta %1 tem a estrela %2 e o modelo de boletim %3 não tem quadrícula para ela.</translation>
    </message>
</context>
<context>
    <name>Recuentos</name>
    <message>
        <source> Estrellas</source>
        <translation> Estrelas</translation>
    </message>
    <message>
        <source> Números y </source>
        <translation> Números e </translation>
    </message>
</context>
<context>
    <name>RegistroErroresXML</name>
    <message>
        <source>%1 fuera del intervalo %2..%3</source>
        <translation>%1 fora do intervalo %2..%3</translation>
    </message>
    <message>
        <source>'%1' no es un número entero</source>
        <translation>'%1' não é um número inteiro</translation>
    </message>
    <message>
        <source>falta el atributo '%1' en &lt;%2&gt;</source>
        <translation>falta o atributo '%1' em &lt;%2&gt;</translation>
    </message>
    <message>
        <source>más de 7 valores en '%1'</source>
        <translation>mais de 7 valores em '%1'</translation>
    </message>
</context>
<context>
    <name>SeccionesFiltrosInforme</name>
    <message>
        <source>Aciertos en algún Subgrupo: </source>
        <translation>Acertos em algum Subgrupo: </translation>
    </message>
    <message>
        <source>GRUPO </source>
        <translation>GRUPO </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Números en Subgrupo </source>
        <translation>Números no Subgrupo </translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>SeguimientoProceso</name>
    <message>
        <source>de %1 a %2 apuestas en %3</source>
        <translation>de %1 a %2 apostas em %3</translation>
    </message>
</context>
<context>
    <name>SistemasPropios</name>
    <message>
        <source>ERROR: %1 estrellas destino y el sistema origen usa %2</source>
        <translation>ERRO: %1 estrelas de destino e o sistema de origem usa %2</translation>
    </message>
    <message>
        <source>ERROR: %1 números destino y el sistema origen usa %2</source>
        <translation>ERRO: %1 números de destino e o sistema de origem usa %2</translation>
    </message>
    <message>
        <source>El sistema origen usa %1 números y hay %2 números destino: %3 no irán en ninguna apuesta. La garantía se mantiene si el sistema es para %2 números. ¿Traducirlo así?</source>
        <translation>O sistema de origem usa %1 números e há %2 números de destino: %3 não entrarão em nenhuma aposta. A garantia mantém-se se o sistema for para %2 números. Traduzi-lo assim?</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosBiblioteca</name>
    <message>
        <source>%1 números · garantía %2 · %3 apuestas</source>
        <translation>%1 números · garantia %2 · %3 apostas</translation>
    </message>
</context>
<context>
    <name>SistemasPropiosSesion</name>
    <message>
        <source>Guardar las apuestas finales</source>
        <translation>Guardar as apostas finais</translation>
    </message>
</context>
<context>
    <name>Subcomandos</name>
    <message>
        <source> (¿quería decir %1?)</source>
        <translation> (queria dizer %1?)</translation>
    </message>
    <message>
        <source>error de escritura</source>
        <translation>erro de escrita</translation>
    </message>
    <message>
        <source>orden desconocida: </source>
        <translation>comando desconhecido: </translation>
    </message>
</context>
<context>
    <name>TablaCalc</name>
    <message>
        <source> está fuera de (0, %1]</source>
        <translation> está fora de (0, %1]</translation>
    </message>
    <message>
        <source>ahora se escribe %1 %2</source>
        <translation>agora escreve-se %1 %2</translation>
    </message>
    <message>
        <source>apuntar a K apuestas en vez de un porcentaje</source>
        <translation>apontar para K apostas em vez de uma percentagem</translation>
    </message>
    <message>
        <source>con --optimize: S cuenta segundos de CPU de cada cadena, no de reloj (el mismo trabajo en una máquina ocupada)</source>
        <translation>com --optimize: S conta segundos de CPU de cada cadeia, não de relógio (o mesmo trabalho numa máquina ocupada)</translation>
    </message>
    <message>
        <source>con --optimize: parar tras N movimientos</source>
        <translation>com --optimize: parar após N movimentos</translation>
    </message>
    <message>
        <source>con ciclos: parar tras C ciclos (1 sin --seconds)</source>
        <translation>com ciclos: parar após C ciclos (1 sem --seconds)</translation>
    </message>
    <message>
        <source>con ciclos: parar tras S segundos</source>
        <translation>com ciclos: parar após S segundos</translation>
    </message>
    <message>
        <source>cubrir el P % de las candidatas (por defecto 100)</source>
        <translation>cobrir P % das candidatas (por omissão 100)</translation>
    </message>
    <message>
        <source>después buscar S segundos un sistema menor (garantías 1..3)</source>
        <translation>depois procurar durante S segundos um sistema menor (garantias 1..3)</translation>
    </message>
    <message>
        <source>escribir las apuestas finales, una por línea</source>
        <translation>escrever as apostas finais, uma por linha</translation>
    </message>
    <message>
        <source>estrellas marcadas (1..%1)</source>
        <translation>estrelas marcadas (1..%1)</translation>
    </message>
    <message>
        <source>estrellas: 0 "2 (n)", 1 "1 (n-1)", 2 "Al azar", 3 "Secuencial"</source>
        <translation>estrelas: 0 "2 (n)", 1 "1 (n-1)", 2 "Aleatório", 3 "Sequencial"</translation>
    </message>
    <message>
        <source>garantía: 0 "5 (n)", 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"</source>
        <translation>garantia: 0 "5 (n)", 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"</translation>
    </message>
    <message>
        <source>números marcados, p. ej. 1-10,15,20 (1..50)</source>
        <translation>números marcados, p. ex. 1-10,15,20 (1..50)</translation>
    </message>
    <message>
        <source>repetir la búsqueda con nuevos órdenes (por defecto)</source>
        <translation>repetir a pesquisa com novas ordens (por omissão)</translation>
    </message>
    <message>
        <source>semilla de la optimización (por defecto 1234)</source>
        <translation>semente da otimização (por omissão 1234)</translation>
    </message>
    <message>
        <source>una sola pasada</source>
        <translation>uma única passagem</translation>
    </message>
    <message>
        <source>ya no se acepta: use --target-bets K</source>
        <translation>já não é aceite: use --target-bets K</translation>
    </message>
    <message>
        <source>órdenes de los ciclos según el reloj</source>
        <translation>ordens dos ciclos segundo o relógio</translation>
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
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Desarrollos</source>
        <translation>&amp;Desdobramentos</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Utilidades</source>
        <translation>&amp;Utilitários</translation>
    </message>
    <message>
        <source>1.Bajos y Altos</source>
        <translation>1.Baixos e Altos</translation>
    </message>
    <message>
        <source>10.Posiciones</source>
        <translation>10.Posições</translation>
    </message>
    <message>
        <source>2.Decenas</source>
        <translation>2.Dezenas</translation>
    </message>
    <message>
        <source>3.Distancias</source>
        <translation>3.Distâncias</translation>
    </message>
    <message>
        <source>4.Grupos de números</source>
        <translation>4.Grupos de números</translation>
    </message>
    <message>
        <source>5.Pares e Impares</source>
        <translation>5.Pares e Ímpares</translation>
    </message>
    <message>
        <source>6.Seguidos</source>
        <translation>6.Seguidos</translation>
    </message>
    <message>
        <source>7.Sumas</source>
        <translation>7.Somas</translation>
    </message>
    <message>
        <source>8.Terminaciones</source>
        <translation>8.Terminações</translation>
    </message>
    <message>
        <source>9.Grupos Relacionados</source>
        <translation>9.Grupos Relacionados</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Abrir Base en XML</source>
        <translation>Abrir Base em XML</translation>
    </message>
    <message>
        <source>Abrir una BASE y filtros en XML</source>
        <translation>Abrir uma BASE e filtros em XML</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir uma combinação em ASCII</translation>
    </message>
    <message>
        <source>Acerca de ...</source>
        <translation>Acerca de ...</translation>
    </message>
    <message>
        <source>Activa y desactiva el modo Aleatorio</source>
        <translation>Ativa e desativa o modo Aleatório</translation>
    </message>
    <message>
        <source>Activa y desactiva los ciclos en la reducción</source>
        <translation>Ativa e desativa os ciclos na redução</translation>
    </message>
    <message>
        <source>Aleatorio</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Algebra de Combinaciones</source>
        <translation>Álgebra de Combinações</translation>
    </message>
    <message>
        <source>Análisis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Apu. Iniciales :</source>
        <translation>Apost. Iniciais :</translation>
    </message>
    <message>
        <source>Apu. reducidas :</source>
        <translation>Apost. reduzidas :</translation>
    </message>
    <message>
        <source>Apu.condicionadas :</source>
        <translation>Apost. condicionadas :</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Acaso</translation>
    </message>
    <message>
        <source>Buscar un sistema menor con la misma garantía</source>
        <translation>Procurar um sistema menor com a mesma garantia</translation>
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
        <translation>Calcular Combinação</translation>
    </message>
    <message>
        <source>Ciclos</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Comprobar Versión</source>
        <translation>Verificar Versão</translation>
    </message>
    <message>
        <source>Desactiva todos los filtros sin borrarlos</source>
        <translation>Desativa todos os filtros sem os apagar</translation>
    </message>
    <message>
        <source>Desde cero ...</source>
        <translation>Do zero ...</translation>
    </message>
    <message>
        <source>Desde fichero</source>
        <translation>De ficheiro</translation>
    </message>
    <message>
        <source>Escrutador</source>
        <translation>Verificador</translation>
    </message>
    <message>
        <source>Estrellas :</source>
        <translation>Estrelas :</translation>
    </message>
    <message>
        <source>Fichero :</source>
        <translation>Ficheiro :</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Garantías</source>
        <translation>Garantias</translation>
    </message>
    <message>
        <source>Garantías y Premios</source>
        <translation>Garantias e Prémios</translation>
    </message>
    <message>
        <source>Genera X apuestas al azar</source>
        <translation>Gera X apostas ao acaso</translation>
    </message>
    <message>
        <source>Genera X estrellas al azar</source>
        <translation>Gera X estrelas ao acaso</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Gera X números ao acaso</translation>
    </message>
    <message>
        <source>Generador de Apuestas</source>
        <translation>Gerador de Apostas</translation>
    </message>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>A guardar, aguarde por favor ...</translation>
    </message>
    <message>
        <source>Guardar Base en XML</source>
        <translation>Guardar Base em XML</translation>
    </message>
    <message>
        <source>Guardar las apuestas en Modo ASCII</source>
        <translation>Guardar as apostas em modo ASCII</translation>
    </message>
    <message>
        <source>Guardar modo ASCII</source>
        <translation>Guardar modo ASCII</translation>
    </message>
    <message>
        <source>Guardar una BASE y filtros en XML</source>
        <translation>Guardar uma BASE e filtros em XML</translation>
    </message>
    <message>
        <source>Imprimir Boletos</source>
        <translation>Imprimir Boletins</translation>
    </message>
    <message>
        <source>Imprimir Combinación</source>
        <translation>Imprimir Combinação</translation>
    </message>
    <message>
        <source>Imprimir informe de apuestas detallado</source>
        <translation>Imprimir relatório de apostas detalhado</translation>
    </message>
    <message>
        <source>Inicializa a 100 el %</source>
        <translation>Repõe o % a 100</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación (filtros, números y estrellas)</source>
        <translation>Limpa toda a combinação (filtros, números e estrelas)</translation>
    </message>
    <message>
        <source>Inicializa todas las estrellas</source>
        <translation>Limpa todas as estrelas</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Limpa todos os números</translation>
    </message>
    <message>
        <source>Juego de 12 estrellas</source>
        <translation>Jogo de 12 estrelas</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta columna</source>
        <translation>Marca/Desmarca esta coluna</translation>
    </message>
    <message>
        <source>Marca/Desmarca esta fila</source>
        <translation>Marca/Desmarca esta linha</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos</source>
        <translation>Mostra no Bloco de Notas um resumo da combinação BASE e dos seus filtros ativos</translation>
    </message>
    <message>
        <source>Nueva Base en XML</source>
        <translation>Nova Base em XML</translation>
    </message>
    <message>
        <source>NºApues.</source>
        <translation>NºApost.</translation>
    </message>
    <message>
        <source>Número de apuestas eliminadas por el filtro</source>
        <translation>Número de apostas eliminadas pelo filtro</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Opciones de reducción</source>
        <translation>Opções de redução</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Otimizar</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Selecciona todas las estrellas</source>
        <translation>Seleciona todas as estrelas</translation>
    </message>
    <message>
        <source>Selecciona todos los números</source>
        <translation>Seleciona todos os números</translation>
    </message>
    <message>
        <source>Sistemas Propios</source>
        <translation>Sistemas Próprios</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Tipo :</translation>
    </message>
    <message>
        <source>Ver Informe de Apuestas Eliminadas</source>
        <translation>Ver Relatório de Apostas Eliminadas</translation>
    </message>
    <message>
        <source>Ver Resumen de Filtros</source>
        <translation>Ver Resumo de Filtros</translation>
    </message>
    <message>
        <source>Ver informe de apuestas eliminadas en el Bloc de Notas</source>
        <translation>Ver relatório de apostas eliminadas no Bloco de Notas</translation>
    </message>
    <message>
        <source>Ver las apuestas en el Bloc de Notas</source>
        <translation>Ver as apostas no Bloco de Notas</translation>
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
        <translation>, não marcado</translation>
    </message>
    <message>
        <source>, sin marcar</source>
        <comment>star</comment>
        <translation>, não marcada</translation>
    </message>
    <message>
        <source>Botón de imagen; Espacio o Intro lo pulsa</source>
        <translation>Botão de imagem; Espaço ou Enter prime-o</translation>
    </message>
    <message>
        <source>Estrella </source>
        <translation>Estrela </translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>Las flechas mueven; Espacio o Intro marca o desmarca</source>
        <translation>As setas movem; Espaço ou Enter marca ou desmarca</translation>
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
        <translation>Copiar apostas</translation>
    </message>
</context>
<context>
    <name>TextosImprimir</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>1. Margen Izquierdo :</source>
        <translation>1. Margem Esquerda :</translation>
    </message>
    <message>
        <source>2. Margen Superior  :</source>
        <translation>2. Margem Superior  :</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>APUESTAS por BOLETO :</source>
        <translation>APOSTAS por BOLETIM :</translation>
    </message>
    <message>
        <source>BASE ..... :</source>
        <translation>BASE ..... :</translation>
    </message>
    <message>
        <source>BOLETOS :</source>
        <translation>BOLETINS :</translation>
    </message>
    <message>
        <source>Boleto anterior</source>
        <translation>Boletim anterior</translation>
    </message>
    <message>
        <source>Boleto siguiente</source>
        <translation>Boletim seguinte</translation>
    </message>
    <message>
        <source>Ca&amp;libración</source>
        <translation>Ca&amp;libração</translation>
    </message>
    <message>
        <source>Gráfico de Ayuda Reverso de los boletos</source>
        <translation>Gráfico de Ajuda do Verso dos boletins</translation>
    </message>
    <message>
        <source>IMPRESORA :</source>
        <translation>IMPRESSORA :</translation>
    </message>
    <message>
        <source>IMPRIMIR TODOS LOS BOLETOS</source>
        <translation>IMPRIMIR TODOS OS BOLETINS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN INTERVALO DE BOLETOS</source>
        <translation>IMPRIMIR UM INTERVALO DE BOLETINS</translation>
    </message>
    <message>
        <source>IMPRIMIR UN SOLO BOLETO</source>
        <translation>IMPRIMIR UM SÓ BOLETIM</translation>
    </message>
    <message>
        <source>INTERVALO :</source>
        <translation>INTERVALO :</translation>
    </message>
    <message>
        <source>Imp. &amp;Sigu.</source>
        <translation>Imp. &amp;Seg.</translation>
    </message>
    <message>
        <source>Imprime el contorno de todas las casillas del modelo para ajustar los márgenes</source>
        <translation>Imprime o contorno de todas as quadrículas do modelo para ajustar as margens</translation>
    </message>
    <message>
        <source>Imprime el siguiente boleto</source>
        <translation>Imprime o boletim seguinte</translation>
    </message>
    <message>
        <source>Imprime un resumen con la información general de la combinación</source>
        <translation>Imprime um resumo com a informação geral da combinação</translation>
    </message>
    <message>
        <source>Imprimir Cabecera y Nº Boleto ......... :</source>
        <translation>Imprimir Cabeçalho e Nº Boletim ....... :</translation>
    </message>
    <message>
        <source>Imprimir Códigos de Barras .............. :</source>
        <translation>Imprimir Códigos de Barras .............. :</translation>
    </message>
    <message>
        <source>Imprimir Estrellas .............................. :</source>
        <translation>Imprimir Estrelas .............................. :</translation>
    </message>
    <message>
        <source>Nº DE BOLETO A IMPRIMIR :</source>
        <translation>Nº DE BOLETIM A IMPRIMIR :</translation>
    </message>
    <message>
        <source>ORIENTACION :</source>
        <translation>ORIENTAÇÃO :</translation>
    </message>
    <message>
        <source>PANEL DE IMPRESION</source>
        <translation>PAINEL DE IMPRESSÃO</translation>
    </message>
    <message>
        <source>PRECIO .. :</source>
        <translation>PREÇO .. :</translation>
    </message>
    <message>
        <source>Permite valores negativos</source>
        <translation>Permite valores negativos</translation>
    </message>
    <message>
        <source>TIPO BOLETO :</source>
        <translation>TIPO DE BOLETIM :</translation>
    </message>
    <message>
        <source>TIPO DE PAPEL :</source>
        <translation>TIPO DE PAPEL :</translation>
    </message>
    <message>
        <source>VISTA PREVIA</source>
        <translation>PRÉ-VISUALIZAÇÃO</translation>
    </message>
</context>
<context>
    <name>TrabajoImpresion</name>
    <message>
        <source>Apuestas por Boleto: </source>
        <translation>Apostas por Boletim: </translation>
    </message>
    <message>
        <source>Calibración: </source>
        <translation>Calibração: </translation>
    </message>
    <message>
        <source>Combinación ...... : </source>
        <translation>Combinação ....... : </translation>
    </message>
    <message>
        <source>Las reglas miden 10 cm desde el origen de la impresora: lo que falte o sobre hasta el borde del papel es su desplazamiento.</source>
        <translation>As réguas medem 10 cm a partir da origem da impressora: o que faltar ou sobrar até à margem do papel é o seu desvio.</translation>
    </message>
    <message>
        <source>Margen izquierdo: </source>
        <translation>Margem esquerda: </translation>
    </message>
    <message>
        <source>Margen superior: </source>
        <translation>Margem superior: </translation>
    </message>
    <message>
        <source>Nombre combinación : </source>
        <translation>Nome da combinação : </translation>
    </message>
    <message>
        <source>Nº de Apuestas ... : </source>
        <translation>Nº de Apostas .... : </translation>
    </message>
    <message>
        <source>Nº de Boletos .... : </source>
        <translation>Nº de Boletins ... : </translation>
    </message>
    <message>
        <source>Precio ........... : </source>
        <translation>Preço ............ : </translation>
    </message>
    <message>
        <source>Programa : </source>
        <translation>Programa : </translation>
    </message>
    <message>
        <source>RESUMEN</source>
        <translation>RESUMO</translation>
    </message>
    <message>
        <source>Tipo de Boleto ... : </source>
        <translation>Tipo de Boletim .. : </translation>
    </message>
</context>
<context>
    <name>ValidacionDistancias</name>
    <message>
        <source>(números 1 y 2)</source>
        <translation>(números 1 e 2)</translation>
    </message>
    <message>
        <source>(números 2 y 3)</source>
        <translation>(números 2 e 3)</translation>
    </message>
    <message>
        <source>(números 3 y 4)</source>
        <translation>(números 3 e 4)</translation>
    </message>
    <message>
        <source>(números 4 y 5)</source>
        <translation>(números 4 e 5)</translation>
    </message>
    <message>
        <source>(números del 1 al 5)</source>
        <translation>(números de 1 a 5)</translation>
    </message>
</context>
<context>
    <name>VentanaProceso</name>
    <message>
        <source>Apuestas :</source>
        <translation>Apostas :</translation>
    </message>
    <message>
        <source>Detener el proceso</source>
        <translation>Parar o processo</translation>
    </message>
    <message>
        <source>Precio :</source>
        <translation>Preço :</translation>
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
        <translation>Boletim %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Ningún boleto que imprimir</source>
        <translation>Nenhum boletim para imprimir</translation>
    </message>
</context>
<context>
    <name>frmAciertos</name>
    <message>
        <source>ACIERTOS</source>
        <translation>ACERTOS</translation>
    </message>
    <message>
        <source>Inicializa todos los aciertos</source>
        <translation>Limpa todos os acertos</translation>
    </message>
    <message>
        <source>Selecciona todos los aciertos</source>
        <translation>Seleciona todos os acertos</translation>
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
        <translation>ÁLGEBRA DE COMBINAÇÕES</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir uma combinação em ASCII</translation>
    </message>
    <message>
        <source>Al Azar</source>
        <translation>Ao Acaso</translation>
    </message>
    <message>
        <source>Apue.:</source>
        <translation>Apost.:</translation>
    </message>
    <message>
        <source>Ascendente</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Calculando ...</source>
        <translation>A calcular ...</translation>
    </message>
    <message>
        <source>Copia el sistema resultante al portapapeles</source>
        <translation>Copia o sistema resultante para a área de transferência</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Descendente</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Dos Fijas</source>
        <translation>Duas Fixas</translation>
    </message>
    <message>
        <source>Estrellas combinación resultante :</source>
        <translation>Estrelas da combinação resultante :</translation>
    </message>
    <message>
        <source>Importar Estrellas</source>
        <translation>Importar Estrelas</translation>
    </message>
    <message>
        <source>Inicializa toda la combinación</source>
        <translation>Limpa toda a combinação</translation>
    </message>
    <message>
        <source>Intersección Sistemas (apu. comunes)</source>
        <translation>Interseção de Sistemas (apost. comuns)</translation>
    </message>
    <message>
        <source>Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.</source>
        <translation>Nota: As estrelas das combinações não serão tratadas, só serão tratados os números.</translation>
    </message>
    <message>
        <source>Ordenar sistema 1:</source>
        <translation>Ordenar sistema 1:</translation>
    </message>
    <message>
        <source>Restar Sistemas (sistema 1-sistema 2)</source>
        <translation>Subtrair Sistemas (sistema 1-sistema 2)</translation>
    </message>
    <message>
        <source>Sin Estrellas</source>
        <translation>Sem Estrelas</translation>
    </message>
    <message>
        <source>Sistema </source>
        <translation>Sistema </translation>
    </message>
    <message>
        <source>Sumar Sistemas (directo)</source>
        <translation>Somar Sistemas (direto)</translation>
    </message>
    <message>
        <source>Sumar Sistemas (quitando repetidas)</source>
        <translation>Somar Sistemas (sem repetidas)</translation>
    </message>
</context>
<context>
    <name>frmAlgebraPiezas</name>
    <message>
        <source>Guardando por favor espere ...</source>
        <translation>A guardar, aguarde por favor ...</translation>
    </message>
</context>
<context>
    <name>frmAnalisis</name>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>ANALISIS</source>
        <translation>ANÁLISE</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>Muestra en el Bloc de Notas el análisis</source>
        <translation>Mostra a análise no Bloco de Notas</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Ordenar de más a menos frecuente</source>
        <translation>Ordenar do mais para o menos frequente</translation>
    </message>
    <message>
        <source>Pareja</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Parejas</source>
        <translation>Pares</translation>
    </message>
    <message>
        <source>Veces</source>
        <translation>Vezes</translation>
    </message>
    <message>
        <source>Ver análisis de parejas de estrellas</source>
        <translation>Ver análise de pares de estrelas</translation>
    </message>
</context>
<context>
    <name>frmComprobarVersion</name>
    <message>
        <source>Comprobando ...</source>
        <translation>A verificar ...</translation>
    </message>
    <message>
        <source>Comprobar</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Comprobar versión</source>
        <translation>Verificar versão</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Novedades</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Versión Actual</source>
        <translation>Versão Atual</translation>
    </message>
</context>
<context>
    <name>frmEscrutar</name>
    <message>
        <source>&amp;Al azar</source>
        <translation>&amp;Ao acaso</translation>
    </message>
    <message>
        <source>&amp;Escrutar</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir uma combinação em ASCII</translation>
    </message>
    <message>
        <source>Combinación actual : </source>
        <translation>Chave atual : </translation>
    </message>
    <message>
        <source>Combinación nueva : </source>
        <translation>Chave nova : </translation>
    </message>
    <message>
        <source>Cómo habrían ido estas apuestas en sorteos pasados</source>
        <translation>Como teriam corrido estas apostas em sorteios passados</translation>
    </message>
    <message>
        <source>ESCRUTADOR</source>
        <translation>VERIFICADOR</translation>
    </message>
    <message>
        <source>Escruta la combinación</source>
        <translation>Verifica as apostas com a chave</translation>
    </message>
    <message>
        <source>Escrutando ...</source>
        <translation>A verificar ...</translation>
    </message>
    <message>
        <source>Estrellas</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>Estrellas Ganadoras</source>
        <translation>Estrelas Vencedoras</translation>
    </message>
    <message>
        <source>Genera automáticamente una combinación ganadora</source>
        <translation>Gera automaticamente uma chave vencedora</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Imprime la combinación</source>
        <translation>Imprime a combinação</translation>
    </message>
    <message>
        <source>Imprime un informe de apuestas detallado</source>
        <translation>Imprime um relatório de apostas detalhado</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Limpa todos os números</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Números Ganadores</source>
        <translation>Números Vencedores</translation>
    </message>
    <message>
        <source>Premios</source>
        <translation>Prémios</translation>
    </message>
    <message>
        <source>Resumen de Premios</source>
        <translation>Resumo de Prémios</translation>
    </message>
</context>
<context>
    <name>frmEscrutarAcciones</name>
    <message>
        <source>Abrir Fichero de Sorteos</source>
        <translation>Abrir Ficheiro de Sorteios</translation>
    </message>
    <message>
        <source>Ficheros de Sorteos (*.TXT;*.CSV)|*.TXT;*.CSV|Todos los archivos (*.*)|*.*|</source>
        <translation>Ficheiros de Sorteios (*.TXT;*.CSV)|*.TXT;*.CSV|Todos os ficheiros (*.*)|*.*|</translation>
    </message>
</context>
<context>
    <name>frmEscrutarBoletos</name>
    <message>
        <source>Avanzar boleto</source>
        <translation>Avançar boletim</translation>
    </message>
    <message>
        <source>Boleto : </source>
        <translation>Boletim : </translation>
    </message>
    <message>
        <source>Boleto primero</source>
        <translation>Primeiro boletim</translation>
    </message>
    <message>
        <source>Boleto último</source>
        <translation>Último boletim</translation>
    </message>
    <message>
        <source>Ir Nº Boleto :</source>
        <translation>Ir ao Boletim Nº :</translation>
    </message>
    <message>
        <source>Retroceder boleto</source>
        <translation>Recuar boletim</translation>
    </message>
</context>
<context>
    <name>frmEscrutarHistorial</name>
    <message>
        <source>HISTORIAL</source>
        <translation>HISTÓRICO</translation>
    </message>
</context>
<context>
    <name>frmFiltroALTOSBAJOS</name>
    <message>
        <source>01 al 24 : </source>
        <translation>01 a 24 : </translation>
    </message>
    <message>
        <source>25 al 50 : </source>
        <translation>25 a 50 : </translation>
    </message>
    <message>
        <source>BAJOS Y ALTOS</source>
        <translation>BAIXOS E ALTOS</translation>
    </message>
</context>
<context>
    <name>frmFiltroDECENAS</name>
    <message>
        <source>DECENAS</source>
        <translation>DEZENAS</translation>
    </message>
    <message>
        <source>del 01 al 09 : </source>
        <translation>de 01 a 09 : </translation>
    </message>
    <message>
        <source>del 10 al 19 : </source>
        <translation>de 10 a 19 : </translation>
    </message>
    <message>
        <source>del 20 al 29 : </source>
        <translation>de 20 a 29 : </translation>
    </message>
    <message>
        <source>del 30 al 39 : </source>
        <translation>de 30 a 39 : </translation>
    </message>
    <message>
        <source>del 40 al 50 : </source>
        <translation>de 40 a 50 : </translation>
    </message>
</context>
<context>
    <name>frmFiltroDISTANCIAS</name>
    <message>
        <source>DISTANCIAS</source>
        <translation>DISTÂNCIAS</translation>
    </message>
    <message>
        <source>Distancias Ordenadas :</source>
        <translation>Distâncias Ordenadas :</translation>
    </message>
    <message>
        <source>General (números del 1 al 5) :         -</source>
        <translation>Geral (números de 1 a 5) :         -</translation>
    </message>
    <message>
        <source>Números 1 y 2 :         -</source>
        <translation>Números 1 e 2 :         -</translation>
    </message>
    <message>
        <source>Números 2 y 3 :         -</source>
        <translation>Números 2 e 3 :         -</translation>
    </message>
    <message>
        <source>Números 3 y 4 :         -</source>
        <translation>Números 3 e 4 :         -</translation>
    </message>
    <message>
        <source>Números 4 y 5 :         -</source>
        <translation>Números 4 e 5 :         -</translation>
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
        <translation>GRUPOS DE NÚMEROS</translation>
    </message>
</context>
<context>
    <name>frmFiltroGRURELACIONADOS</name>
    <message>
        <source>ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS</source>
        <translation>ACERTOS EM QUALQUER UM DOS SUBGRUPOS</translation>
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
        <translation>Ímpares</translation>
    </message>
    <message>
        <source>PARES E IMPARES</source>
        <translation>PARES E ÍMPARES</translation>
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
        <translation>POSIÇÕES</translation>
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
        <translation>SOMAS</translation>
    </message>
    <message>
        <source>Suma Máxima :</source>
        <translation>Soma Máxima :</translation>
    </message>
    <message>
        <source>Suma Mínima :</source>
        <translation>Soma Mínima :</translation>
    </message>
</context>
<context>
    <name>frmFiltroTERMINACIONES</name>
    <message>
        <source>Máximo valor permitido 45(09,19,29,39,49)</source>
        <translation>Valor máximo permitido 45(09,19,29,39,49)</translation>
    </message>
    <message>
        <source>Mínimo valor permitido 0(10,20,30,40,50)</source>
        <translation>Valor mínimo permitido 0(10,20,30,40,50)</translation>
    </message>
    <message>
        <source>Suma de Terminaciones :          -</source>
        <translation>Soma de Terminações :          -</translation>
    </message>
    <message>
        <source>TERMINACIONES</source>
        <translation>TERMINAÇÕES</translation>
    </message>
    <message>
        <source>Terminados en </source>
        <translation>Terminados em </translation>
    </message>
</context>
<context>
    <name>frmGeneradorApuestas</name>
    <message>
        <source>&amp;Desde fichero</source>
        <translation>&amp;De ficheiro</translation>
    </message>
    <message>
        <source>&amp;Generar</source>
        <translation>&amp;Gerar</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Acaso</translation>
    </message>
    <message>
        <source>Copia las apuestas generadas al portapapeles</source>
        <translation>Copia as apostas geradas para a área de transferência</translation>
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
        <translation>GERAR APOSTAS ALEATÓRIAS POR NÚMEROS</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Gera X números ao acaso</translation>
    </message>
    <message>
        <source>Guarda las apuestas generadas en un fichero ASCII</source>
        <translation>Guarda as apostas geradas num ficheiro ASCII</translation>
    </message>
    <message>
        <source>Inicializa todos los números</source>
        <translation>Limpa todos os números</translation>
    </message>
    <message>
        <source>Lleva las apuestas generadas a la ventana principal como sistema importado</source>
        <translation>Leva as apostas geradas para a janela principal como sistema importado</translation>
    </message>
    <message>
        <source>Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.</source>
        <translation>Nota: só se podem selecionar 2 estrelas, que entram diretamente na geração.</translation>
    </message>
    <message>
        <source>Nº Apuestas a Generar :</source>
        <translation>Nº Apostas a Gerar :</translation>
    </message>
</context>
<context>
    <name>frmImprimir</name>
    <message>
        <source>no hay impresora elegida</source>
        <translation>nenhuma impressora escolhida</translation>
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
        <translation>Conta os segundos de CPU de cada cadeia de pesquisa, não os do relógio: o mesmo trabalho mesmo que o computador esteja ocupado</translation>
    </message>
    <message>
        <source>Optimizando...</source>
        <translation>A otimizar...</translation>
    </message>
    <message>
        <source>Optimizar</source>
        <translation>Otimizar</translation>
    </message>
    <message>
        <source>Probando con :</source>
        <translation>A testar com :</translation>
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
        <translation>Por cobrir :</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Tempo :</translation>
    </message>
    <message>
        <source>Tiempo máximo de búsqueda, en segundos</source>
        <translation>Tempo máximo de pesquisa, em segundos</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropios</name>
    <message>
        <source>Abrir una BASE de ZORVANDIA en XML</source>
        <translation>Abrir uma BASE do ZORVANDIA em XML</translation>
    </message>
</context>
<context>
    <name>frmSistemasPropiosControles</name>
    <message>
        <source>Abre un fichero XML con los números y estrellas</source>
        <translation>Abre um ficheiro XML com os números e estrelas</translation>
    </message>
    <message>
        <source>Abrir fichero en ASCII :</source>
        <translation>Abrir ficheiro em ASCII :</translation>
    </message>
    <message>
        <source>Abrir una combinación en ASCII</source>
        <translation>Abrir uma combinação em ASCII</translation>
    </message>
    <message>
        <source>Apuestas cargadas :</source>
        <translation>Apostas carregadas :</translation>
    </message>
    <message>
        <source>Azar</source>
        <translation>Acaso</translation>
    </message>
    <message>
        <source>Biblioteca :</source>
        <translation>Biblioteca :</translation>
    </message>
    <message>
        <source>Carga el sistema elegido de la biblioteca</source>
        <translation>Carrega o sistema escolhido da biblioteca</translation>
    </message>
    <message>
        <source>Cargar</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Elegir orden :</source>
        <translation>Escolher ordem :</translation>
    </message>
    <message>
        <source>Genera X números al azar</source>
        <translation>Gera X números ao acaso</translation>
    </message>
    <message>
        <source>Guarda las apuestas finales</source>
        <translation>Guarda as apostas finais</translation>
    </message>
    <message>
        <source>Imprime las apuestas finales</source>
        <translation>Imprime as apostas finais</translation>
    </message>
    <message>
        <source>SISTEMAS PROPIOS</source>
        <translation>SISTEMAS PRÓPRIOS</translation>
    </message>
    <message>
        <source>Sistema Destino</source>
        <translation>Sistema Destino</translation>
    </message>
    <message>
        <source>Sistema Origen</source>
        <translation>Sistema Origem</translation>
    </message>
    <message>
        <source>Visualiza las apuestas finales en el Bloc de Notas</source>
        <translation>Mostra as apostas finais no Bloco de Notas</translation>
    </message>
</context>
<context>
    <name>frmVentanaProceso</name>
    <message>
        <source>Ciclo actual :</source>
        <translation>Ciclo atual :</translation>
    </message>
    <message>
        <source>Ciclos sin mejora :</source>
        <translation>Ciclos sem melhoria :</translation>
    </message>
    <message>
        <source>Obtenida en el ciclo: </source>
        <translation>Obtida no ciclo: </translation>
    </message>
    <message>
        <source>Reduciendo...</source>
        <translation>A reduzir...</translation>
    </message>
    <message>
        <source>Tiempo :</source>
        <translation>Tempo :</translation>
    </message>
</context>
</TS>
