! A minimal Fortran host: draws the side view of a stepped pin (tq9225_,
! code 21) and prints the status. The text length is appended hidden.
!   gfortran fortran_host.f90 $(pkg-config --libs partdraft)
      PROGRAM HOST
      IMPLICIT NONE
      CHARACTER*80 T(3)
      INTEGER I(2), ISTAT
      DOUBLE PRECISION R(18)
      R = 0.0D0
      R(11:18) = (/ 40.0D0, 30.0D0, 60.0D0, 25.0D0, 1.0D0, 45.0D0, 8.0D0, 0.0D0 /)
      I(1) = 0
      I(2) = 21
      T(1) = 'Z1'
      T(2) = ' '
      T(3) = 'S'
      CALL TQ9225(I, R, T, ISTAT)
      WRITE(*, '(A, I0)') 'tq9225_ code 21 status ', ISTAT
      END PROGRAM HOST
