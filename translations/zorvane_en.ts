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
    <name>LabConnection</name>
    <message numerus="yes">
        <source>another computer holds what this needs and did not let it go within %n second(s); try again in a moment</source>
        <translation>
            <numerusform>another computer holds what this needs and did not let it go within %n second; try again in a moment</numerusform>
            <numerusform>another computer holds what this needs and did not let it go within %n seconds; try again in a moment</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PasswordForm</name>
    <message numerus="yes">
        <source>Too many wrong passwords were tried one after another. Wait %n second(s), then try again.</source>
        <translation>
            <numerusform>Too many wrong passwords were tried one after another. Wait %n second, then try again.</numerusform>
            <numerusform>Too many wrong passwords were tried one after another. Wait %n seconds, then try again.</numerusform>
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
    <name>TeacherValues</name>
    <message numerus="yes">
        <source>too many wrong teacher passwords were tried one after another: the server checks the next one in %n second(s)</source>
        <translation>
            <numerusform>too many wrong teacher passwords were tried one after another: the server checks the next one in %n second</numerusform>
            <numerusform>too many wrong teacher passwords were tried one after another: the server checks the next one in %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WeekWords</name>
    <message numerus="yes">
        <source>%n fact(s)</source>
        <translation>
            <numerusform>%n fact</numerusform>
            <numerusform>%n facts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more fact(s)</source>
        <translation>
            <numerusform>%n more fact</numerusform>
            <numerusform>%n more facts</numerusform>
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
    <message numerus="yes">
        <source>%n of them only while Zorvane stays open, as the disk took no file</source>
        <translation>
            <numerusform>%n of them only while Zorvane stays open, as the disk took no file</numerusform>
            <numerusform>%n of them only while Zorvane stays open, as the disk took no file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the server refused %n of them (%1: %2)</source>
        <translation>
            <numerusform>the server refused %n of them (%1: %2)</numerusform>
            <numerusform>the server refused %n of them (%1: %2)</numerusform>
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
<context>
    <name>frmPastQuizzes</name>
    <message numerus="yes">
        <source>%n quiz(zes), the newest first.</source>
        <translation>
            <numerusform>%n quiz, the newest first.</numerusform>
            <numerusform>%n quizzes, the newest first.</numerusform>
        </translation>
    </message>
</context>
</TS>
