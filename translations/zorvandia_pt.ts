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
    <name>DialogoModal</name>
    <message>
        <source>&amp;Volver</source>
        <translation>&amp;Voltar</translation>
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
    <name>LogicaForm1</name>
    <message>
        <source>El juego de %1 estrellas se usará al abrir de nuevo el programa.</source>
        <translation>O jogo de %1 estrelas será usado quando voltar a abrir o programa.</translation>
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
</TS>
