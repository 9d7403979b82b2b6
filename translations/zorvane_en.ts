<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FactChart</name>
    <message numerus="yes">
        <source>%n answer(s) lie outside the grid.</source>
        <translation>
            <numerusform>%n answer lies outside the grid.</numerusform>
            <numerusform>%n answers lie outside the grid.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizSettingsPanel</name>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message numerus="yes">
        <source>Printed to %n files:

%1</source>
        <translation>
            <numerusform>Printed to %n file:

%1</numerusform>
            <numerusform>Printed to %n files:

%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmFactChart</name>
    <message numerus="yes">
        <source>%1: %n answer(s), %2 of them outside the grid (a factor above 12).</source>
        <translation>
            <numerusform>%1: %n answer, %2 of them outside the grid (a factor above 12).</numerusform>
            <numerusform>%1: %n answers, %2 of them outside the grid (a factor above 12).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s).</source>
        <translation>
            <numerusform>%1: %n answer.</numerusform>
            <numerusform>%1: %n answers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmImportNames</name>
    <message numerus="yes">
        <source>%n name(s) will be added.</source>
        <translation>
            <numerusform>%n name will be added.</numerusform>
            <numerusform>%n names will be added.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message numerus="yes">
        <source>%n quizzes of this computer wait for the server</source>
        <translation>
            <numerusform>%n quiz of this computer waits for the server</numerusform>
            <numerusform>%n quizzes of this computer wait for the server</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmMyFacts</name>
    <message numerus="yes">
        <source>%n of them in a flash.</source>
        <translation>
            <numerusform>%n of them in a flash.</numerusform>
            <numerusform>%n of them in a flash.</numerusform>
        </translation>
    </message>
</context>
</TS>
