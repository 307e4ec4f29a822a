#!/usr/bin/python3
# Made team.xls once (Debian's python3-xlwt); the import tests read it. Run again only to remake it.
import xlwt

book = xlwt.Workbook(encoding="utf-8")
team = book.add_sheet("Span")
team.write(4, 2, "Hoërskool Grey")  # C5
team.write(5, 2, "GRY")             # C6
males = book.add_sheet("Seuns")
males.write(1, 0, "Nommer")
males.write(1, 1, "Ouderdom")
for i, (nr, age, name, surname) in enumerate([(1001, 12, "Jan", "Botha"), (1002, 13, "Piet", "de Wet")]):
    males.write(2 + i, 0, nr)
    males.write(2 + i, 1, age)
    males.write(2 + i, 2, name)
    males.write(2 + i, 3, surname)
# Row 5 has no age, so row 6 is never read.
males.write(4, 0, 1003)
males.write(4, 2, "Gap")
males.write(5, 0, 1004)
males.write(5, 1, 14)
males.write(5, 2, "Sarel")
females = book.add_sheet("Dogters")
females.write(2, 0, 1005)
females.write(2, 1, 11)
females.write(2, 2, "Anna")
females.write(2, 3, "Nel")
females.write(3, 0, 1006)  # an age but no names
females.write(3, 1, 12)
book.save("team.xls")
